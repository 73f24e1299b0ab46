/*
 * Checks how argument strings for the depth command become a DepthParse, without running a
 * simulation. Each test hands a braced list to Parse, which forwards it to ParseDepthOptions; the
 * result carries either options or an error text. Two tests cover accepted input, once as defaults
 * and once as given values, and the last walks a table of refused input and compares the complete
 * message.
 */
#include "batch/depth_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mcsim {
namespace {

DepthParse Parse(std::vector<std::string_view> args) { return ParseDepthOptions(args); }

TEST(DepthOptions, DefaultsAreTheDialogsStartingValues) {
  const DepthParse parse = Parse({});
  // The assertion has to stop the test here, because the next line dereferences options; on
  // failure the parser's own error text is printed.
  ASSERT_TRUE(parse.options) << parse.error;
  const DepthOptions& o = *parse.options;
  // The typed text and the number parsed from it are separate fields, so a default has to fill
  // both.
  EXPECT_EQ(o.params.e0_text, "10");
  EXPECT_EQ(o.params.e0, 10);
  EXPECT_EQ(o.params.tilt, 0);
  EXPECT_EQ(o.params.n, 19);
  EXPECT_EQ(o.params.takeoff, 30);
  EXPECT_EQ(o.params.show_phi_bars, 1);
  // These three test false when their option is absent, which is how a reader of the options tells
  // "not given" from a value.
  EXPECT_FALSE(o.element);
  EXPECT_FALSE(o.rho_text);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
}

TEST(DepthOptions, GivenValuesKeepTheirTexts) {
  // Mixes the "--rho=19.3" form with the two-argument form, and uses the highest accepted
  // trajectory count and seed. Only the CSV goes to "-" here, because naming it for both outputs
  // is refused.
  const DepthParse parse = Parse({"--eo", "25.0", "--element", "79", "--rho=19.3", "--tilt", "45", "--traj", "1000",
                                  "--takeoff", "40", "--bars", "yes", "--data", "/opt/data", "--seed", "65535",
                                  "--size", "800x600", "--json", "out.json", "--csv", "-"});
  ASSERT_TRUE(parse.options) << parse.error;
  const DepthOptions& o = *parse.options;
  // "25.0" keeps its trailing zero in the text while the number compares equal to 25.
  EXPECT_EQ(o.params.e0_text, "25.0");
  EXPECT_EQ(o.params.e0, 25);
  EXPECT_EQ(o.element, 79);
  EXPECT_EQ(o.rho_text, "19.3");
  EXPECT_EQ(o.params.tilt_text, "45");
  EXPECT_EQ(o.params.n, 1000);
  EXPECT_EQ(o.params.takeoff_text, "40");
  // Yes is stored as 0, and the default seen above is 1, so this field must not be read as a plain
  // true/false flag.
  EXPECT_EQ(o.params.show_phi_bars, 0);
  EXPECT_EQ(o.data_dir, "/opt/data");
  EXPECT_EQ(o.seed, 65535);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.json_path, "out.json");
  EXPECT_EQ(o.csv_path, "-");
}

TEST(DepthOptions, RefusedValuesGiveTheDialogWarning) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // Rows sit on or just past a limit. An inclusive limit is tested from outside, as with 0.99 and
  // 501 for 1<=Eo<=500; an exclusive one is tested at the limit itself, as with 0 and 23 for
  // 0<Rho<23. Empty text, trailing letters and a fractional trajectory count get the same warning
  // as a value out of range.
  const Case kCases[] = {
      {{"--eo", "0.99"}, "mcsim depth: bad --eo value \"0.99\"\nInput a proper value!\n         (1<=Eo<=500)"},
      {{"--eo", "501"}, "mcsim depth: bad --eo value \"501\"\nInput a proper value!\n         (1<=Eo<=500)"},
      {{"--eo", ""}, "mcsim depth: bad --eo value \"\"\nInput a proper value!\n         (1<=Eo<=500)"},
      {{"--eo", "10kV"}, "mcsim depth: bad --eo value \"10kV\"\nInput a proper value!\n         (1<=Eo<=500)"},
      // A density or take-off angle of 0 passes the field but not the OK button.
      {{"--rho", "0"}, "mcsim depth: bad --rho value \"0\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--rho", "23"}, "mcsim depth: bad --rho value \"23\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--tilt", "90"}, "mcsim depth: bad --tilt value \"90\"\nInput a proper value!\n            (0<=T<90)"},
      {{"--traj", "2.5"}, "mcsim depth: bad --traj value \"2.5\"\nInput a proper value!\n      (N=1,2,..,1000)"},
      {{"--traj", "0"}, "mcsim depth: bad --traj value \"0\"\nInput a proper value!\n      (N=1,2,..,1000)"},
      {{"--traj", "1001"}, "mcsim depth: bad --traj value \"1001\"\nInput a proper value!\n      (N=1,2,..,1000)"},
      {{"--takeoff", "0"}, "mcsim depth: bad --takeoff value \"0\"\nInput a proper value!\n           (0<Phi<90)"},
      {{"--takeoff", "90"}, "mcsim depth: bad --takeoff value \"90\"\nInput a proper value!\n           (0<Phi<90)"},
      {{"--element", "93"}, "mcsim depth: --element takes an atomic number from 1 to 92"},
      {{"--element", "14.5"}, "mcsim depth: --element takes an atomic number from 1 to 92"},
      {{"--bars", "maybe"}, "mcsim depth: --bars takes yes or no"},
      {{"--seed", "65536"}, "mcsim depth: --seed takes a whole number from 0 to 65535"},
      {{"--size", "640"}, "mcsim depth: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {{"--json", "-", "--csv", "-"}, "mcsim depth: --json and --csv cannot both write to standard output"},
      {{"--name", "x"}, "mcsim depth: unknown option '--name' (see mcsim depth --help)"},
      {{"--eo"}, "mcsim depth: --eo needs a value"},
  };
  for (const Case& c : kCases) {
    const DepthParse parse = Parse(c.args);
    EXPECT_FALSE(parse.options) << c.args[0];
    // The whole text must match, including the line breaks and the padding before the range, so
    // rewording a message means changing its row too.
    EXPECT_EQ(parse.error, c.error) << c.args[0];
  }
}

}  // namespace
}  // namespace mcsim
