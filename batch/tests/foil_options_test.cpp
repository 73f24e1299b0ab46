/*
 * Pins down how foil arguments are turned into a FoilParse, which holds either options or an error
 * text. Accepted lists are checked field by field in the parameter store, for defaults and for
 * given values in both modes. Refused lists go through a table whose messages are either a range
 * warning with the offending value quoted or a usage error of the command line itself. Nothing is
 * simulated.
 */
#include "batch/foil_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mcsim {
namespace {

FoilParse Parse(std::vector<std::string_view> args) { return ParseFoilOptions(args); }

TEST(FoilOptions, DefaultsAreTheDialogsAluminiumFoil) {
  const FoilParse parse = Parse({});
  ASSERT_TRUE(parse.options) << parse.error;
  const foilmc::FoilParameterStore& p = parse.options->params;
  EXPECT_FALSE(p.bulk_mode);
  EXPECT_EQ(p.eo, 10);
  EXPECT_EQ(p.z, 13);
  // The comparison is exact. It holds because the stored value and the literal are the same
  // double; passing the number through a float on the way would break it.
  EXPECT_EQ(p.w, 26.9815);
  EXPECT_EQ(p.rho, 2.69);
  EXPECT_EQ(p.thickness, 500);
  EXPECT_EQ(p.tilt, 0);
  EXPECT_EQ(p.n, 19);
  EXPECT_EQ(parse.options->width, 640);
  EXPECT_FALSE(parse.options->seed);
}

TEST(FoilOptions, GivenValuesReplaceTheDefaults) {
  // One --material value fills three fields, Z, W and density, split at the commas. The trajectory
  // count of 100000 is the highest that is accepted.
  const FoilParse parse = Parse({"--bulk", "--eo", "20", "--material=29,63.546,8.96", "--tilt", "60", "--traj",
                                 "100000", "--seed", "9", "--size", "800x600", "--out-of-plot", "restart"});
  ASSERT_TRUE(parse.options) << parse.error;
  const FoilOptions& o = *parse.options;
  EXPECT_TRUE(o.params.bulk_mode);
  EXPECT_EQ(o.params.eo, 20);
  EXPECT_EQ(o.params.z, 29);
  // The density's text is kept beside its number, just as it was typed within the --material list.
  EXPECT_EQ(o.params.rho_text.text.View(), "8.96");
  EXPECT_EQ(o.params.tilt, 60);
  EXPECT_EQ(o.params.n, 100000);
  EXPECT_EQ(o.seed, 9);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.restart_out_of_plot);

  // Values at the edge of what is allowed: 99 and 260 are inclusive limits for Z and W, while
  // 22.99 lies just under the exclusive density limit of 23. The thickness may be a fraction.
  const FoilParse foil = Parse({"--foil", "--thickness", "0.5", "--material", "99,260,22.99"});
  ASSERT_TRUE(foil.options) << foil.error;
  EXPECT_EQ(foil.options->params.thickness, 0.5);
  EXPECT_EQ(foil.options->params.z, 99);
  // In bulk mode the text "NO USE" is accepted as a thickness, whereas a number such as 500 is
  // refused, as a row of the table below shows.
  ASSERT_TRUE(Parse({"--bulk", "--thickness", "NO USE"}).options);
}

TEST(FoilOptions, RefusedValuesGiveTheDialogWarning) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // A bad --material quotes the whole value but gives the range of the part that failed:
  // "13,261,1" reports W, and "13,27,0" reports Rho. With only two parts it is a usage error
  // instead. Overlong numbers such as "12345678" get the ordinary range warning. The thickness
  // warning depends on the mode, so the bulk row expects a different text from the foil rows.
  const std::vector<Case> kCases = {
      {{"--eo", "0.4"}, "mcsim foil: bad --eo value \"0.4\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--eo", "501"}, "mcsim foil: bad --eo value \"501\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--material", "99.5,1,1"}, "mcsim foil: bad --material value \"99.5,1,1\"\nInput a proper value!\n           (1<=Z<=99)"},
      {{"--material", "13,261,1"}, "mcsim foil: bad --material value \"13,261,1\"\nInput a proper value!\n           (1<=W<=260)"},
      {{"--material", "13,27,0"}, "mcsim foil: bad --material value \"13,27,0\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--material", "13,27,23"}, "mcsim foil: bad --material value \"13,27,23\"\nInput a proper value!\n           (0<Rho<23)"},
      {{"--thickness", "0"}, "mcsim foil: bad --thickness value \"0\"\nInput a proper value!\n         (0<t<=50000)"},
      {{"--thickness", "50001"}, "mcsim foil: bad --thickness value \"50001\"\nInput a proper value!\n         (0<t<=50000)"},
      {{"--bulk", "--thickness", "500"},
       "mcsim foil: bad --thickness value \"500\"\nDo not input a value!\nBecause no effective for Bulk."},
      {{"--tilt", "90"}, "mcsim foil: bad --tilt value \"90\"\nInput a proper value!\n            (0<=T<90)"},
      {{"--traj", "0"}, "mcsim foil: bad --traj value \"0\"\nInput a proper value!\n    (N=1,2,..,100000)"},
      {{"--traj", "1.5"}, "mcsim foil: bad --traj value \"1.5\"\nInput a proper value!\n    (N=1,2,..,100000)"},
      {{"--traj", "12345678"}, "mcsim foil: bad --traj value \"12345678\"\nInput a proper value!\n    (N=1,2,..,100000)"},
      {{"--eo", "1234567890"}, "mcsim foil: bad --eo value \"1234567890\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      // the tool's own usage errors
      {{"--material", "13,27"}, "mcsim foil: --material takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"},
      {{"--bulk", "--foil"}, "mcsim foil: --bulk and --foil exclude each other"},
      {{"--bulk=yes"}, "mcsim foil: --bulk takes no value"},
      {{"--seed", "-1"}, "mcsim foil: --seed takes a whole number from 0 to 65535"},
      {{"--size", "640x"}, "mcsim foil: --size takes WxH, each from 100 to 10000 pixels, such as 640x480"},
      {{"--out-of-plot", "yes"}, "mcsim foil: --out-of-plot takes continue or restart"},
      {{"--json", "-", "--csv", "-"}, "mcsim foil: --json and --csv cannot both write to standard output"},
      {{"--gas", "7,1.25"}, "mcsim foil: unknown option '--gas' (see mcsim foil --help)"},
      {{"--thickness"}, "mcsim foil: --thickness needs a value"},
  };
  for (const Case& c : kCases) {
    const FoilParse parse = Parse(c.args);
    // Many rows share an option name, so the expected message serves as the label that tells them
    // apart.
    EXPECT_FALSE(parse.options) << c.error;
    EXPECT_EQ(parse.error, c.error);
  }
}

}  // namespace
}  // namespace mcsim
