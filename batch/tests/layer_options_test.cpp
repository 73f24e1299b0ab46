/*
 * Calls ParseLayerOptions on argument lists built in memory, without starting the program. A list
 * goes through Parse, and the LayerParse that comes back holds either options, whose fields are
 * then compared, or no options and an error text. The accepted cases assert that options is
 * present before they dereference it, and print the parser's error if it is not. The refusals are
 * rows of a table that pairs arguments with the exact message expected. The cases share no state
 * and can run in any order.
 */
#include "batch/layer_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mcsim {
namespace {

// Taking a vector lets a test pass a braced list. The views in it point at string literals, so the
// characters outlive the call even though the vector does not.
LayerParse Parse(std::vector<std::string_view> args) { return ParseLayerOptions(args); }

TEST(LayerOptions, DefaultsAreTheBuiltInSpecimen) {
  const LayerParse parse = Parse({});
  ASSERT_TRUE(parse.options) << parse.error;
  const LayerOptions& o = *parse.options;
  EXPECT_EQ(o.params.run.eo, 15);
  EXPECT_EQ(o.params.run.tn, 199);
  // ln counts the films without the substrate. The films fill layers[0] to layers[ln - 1] and the
  // substrate sits at layers[ln], so with ln = 3 the next two checks read the last film and the
  // substrate.
  EXPECT_EQ(o.params.run.ln, 3);
  EXPECT_EQ(o.params.layers[2].z, 74);
  EXPECT_EQ(o.params.layers[3].rho, 2.34);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.restart_out_of_plot);
}

TEST(LayerOptions, FilmsReplaceTheDefaultsTopFirst) {
  // Both spellings of a value are mixed here on purpose: joined with an equals sign, as in
  // --tilt=45, and as an argument of its own.
  const LayerParse parse = Parse({"--eo", "20", "--tilt=45", "--traj", "1000", "--film", "6,12.011,2.25,500",
                                  "--film", "79,196.967,19.3,200", "--substrate", "29,63.546,8.96",
                                  "--seed", "1234", "--size", "800x600", "--out-of-plot", "restart"});
  ASSERT_TRUE(parse.options) << parse.error;
  const LayerOptions& o = *parse.options;
  EXPECT_EQ(o.params.run.ln, 2);
  // The count is held as a number and as text, and a change to one has to reach the other.
  EXPECT_EQ(o.params.run.ln_text.text.View(), "2");
  EXPECT_EQ(o.params.run.t, 45);
  EXPECT_EQ(o.params.layers[0].z, 6);
  EXPECT_EQ(o.params.layers[0].thickness, 500);
  // The option carries only numbers, so a film given this way gets a placeholder name.
  EXPECT_EQ(o.params.layers[1].name.text.View(), "Name Unknown");
  EXPECT_EQ(o.params.layers[1].thickness, 200);
  EXPECT_EQ(o.params.layers[2].z, 29);
  // A substrate has no thickness, and its thickness text says so instead of showing a number.
  EXPECT_EQ(o.params.layers[2].t_text.text.View(), "NO USE");
  EXPECT_EQ(o.seed, 1234);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.restart_out_of_plot);
}

TEST(LayerOptions, FilmsAloneKeepASiliconSubstrate) {
  const LayerParse parse = Parse({"--film", "13,26.9815,2.69,100"});
  ASSERT_TRUE(parse.options) << parse.error;
  // One film replaces all three default films, which moves the substrate from layers[3] down to
  // layers[1].
  EXPECT_EQ(parse.options->params.run.ln, 1);
  EXPECT_EQ(parse.options->params.layers[1].name.text.View(), "Silicon");
  EXPECT_EQ(parse.options->params.layers[1].z, 14);
}

TEST(LayerOptions, RefusedValuesGiveTheDialogWarning) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // Many rows sit at or just past a limit: --tilt 90 and a density of 23 fail because those bounds
  // are exclusive, and 100001 is one above the largest --traj. Ten films exceed the limit of nine,
  // and that message quotes the count instead of an argument. 15.0000001 is refused although it
  // lies between 0.5 and 500.
  const std::vector<Case> kCases = {
      {{"--eo", "600"}, "mcsim layer: bad --eo value \"600\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--eo", "0.3"}, "mcsim layer: bad --eo value \"0.3\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--eo", "15kV"}, "mcsim layer: bad --eo value \"15kV\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--eo", "15.0000001"}, "mcsim layer: bad --eo value \"15.0000001\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--tilt", "90"}, "mcsim layer: bad --tilt value \"90\"\nInput a proper value!\n            (0<=T<90)"},
      {{"--traj", "0"}, "mcsim layer: bad --traj value \"0\"\nInput a proper value!\n   (TN=1,2,..,100000)"},
      {{"--traj", "2.5"}, "mcsim layer: bad --traj value \"2.5\"\nInput a proper value!\n   (TN=1,2,..,100000)"},
      {{"--traj", "100001"}, "mcsim layer: bad --traj value \"100001\"\nInput a proper value!\n   (TN=1,2,..,100000)"},
      {{"--film", "93,1,1,1"}, "mcsim layer: bad --film value \"93,1,1,1\"\nInput a proper value!\n           (1<=Z<=92)"},
      {{"--film", "13,0.5,1,1"}, "mcsim layer: bad --film value \"13,0.5,1,1\"\nInput a proper value!\n           (1<=W<=260)"},
      {{"--film", "13,27,0,1"}, "mcsim layer: bad --film value \"13,27,0,1\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--film", "13,27,2.7,0"}, "mcsim layer: bad --film value \"13,27,2.7,0\"\nInput a proper value!\n         (1<=t<=20000)"},
      {{"--substrate", "14,28,23"}, "mcsim layer: bad --substrate value \"14,28,23\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1",
        "--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1", "--film", "1,1,1,1"},
       "mcsim layer: bad --film value \"10 films\"\nInput a proper value!\n        (LN=1,2,..,9)"},
      // the tool's own usage errors
      {{"--film", "13,27,2.7"}, "mcsim layer: --film takes Z,W,RHO,T (atomic number, atomic weight, density in g/cm3, thickness in A)"},
      {{"--substrate", "14"}, "mcsim layer: --substrate takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"},
      {{"--seed", "70000"}, "mcsim layer: --seed takes a whole number from 0 to 65535"},
      {{"--seed", "12a"}, "mcsim layer: --seed takes a whole number from 0 to 65535"},
      {{"--size", "640"}, "mcsim layer: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {{"--size", "50x480"}, "mcsim layer: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {{"--out-of-plot", "maybe"}, "mcsim layer: --out-of-plot takes continue or restart"},
      {{"--json", "-", "--csv", "-"}, "mcsim layer: --json and --csv cannot both write to standard output"},
      {{"--bogus"}, "mcsim layer: unknown option '--bogus' (see mcsim layer --help)"},
      {{"--eo"}, "mcsim layer: --eo needs a value"},
  };
  for (const Case& c : kCases) {
    const LayerParse parse = Parse(c.args);
    // The expected message names the failing row, and EXPECT instead of ASSERT lets the remaining
    // rows run.
    EXPECT_FALSE(parse.options) << c.error;
    EXPECT_EQ(parse.error, c.error);
  }
}

TEST(LayerOptions, HelpWinsOverEverythingElse) {
  // --eo 600 is refused when it stands alone, as in the table above. Here --help comes after it
  // and the parse still has to succeed.
  const LayerParse parse = Parse({"--eo", "600", "--help"});
  ASSERT_TRUE(parse.options);
  EXPECT_TRUE(parse.options->help);
}

}  // namespace
}  // namespace mcsim
