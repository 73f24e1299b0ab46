/*
 * Checks that gas arguments reach the right fields of the parameter store, which is divided into
 * run, gas and specimen groups, and that bad ones are refused with an exact message. Parse wraps
 * ParseGasOptions, whose result holds either options or an error text. The accepted cases read
 * individual fields, and the refused ones are rows in a table. No run is started.
 */
#include "batch/gas_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mcsim {
namespace {

GasParse Parse(std::vector<std::string_view> args) { return ParseGasOptions(args); }

TEST(GasOptions, DefaultsAreTheBuiltInConditions) {
  const GasParse parse = Parse({});
  ASSERT_TRUE(parse.options) << parse.error;
  const vapormc::GasParameterStore& p = parse.options->params;
  EXPECT_EQ(p.run.eo, 10);
  EXPECT_EQ(p.run.n, 199);
  EXPECT_EQ(p.run.f, 1.0);
  EXPECT_EQ(p.gas.name.text.View(), "Air");
  // The atomic number of a gas is an effective one for a mixture and need not be whole, so it is
  // compared as a fraction.
  EXPECT_EQ(p.gas.zg, 7.2);
  EXPECT_EQ(p.gas.rho_gl, 1.286);
  EXPECT_EQ(p.gas.p, 2);
  EXPECT_EQ(p.gas.l, 20);
  EXPECT_EQ(p.specimen.z, 13);
  // Compared exactly, so the default must stay at these two decimals; the foil command's default
  // for the same element has four.
  EXPECT_EQ(p.specimen.w, 26.98);
  EXPECT_EQ(p.specimen.rho, 2.69);
  EXPECT_EQ(parse.options->width, 640);
  EXPECT_EQ(parse.options->height, 480);
  EXPECT_FALSE(parse.options->seed);
}

TEST(GasOptions, EveryParameterIsTakenAsTyped) {
  // Sets every parameter away from its default, so an option that was parsed but not stored would
  // show up. Both "--traj=1000" and the two-argument form are used, and a name containing a space
  // has to arrive as one argument.
  const GasParse parse = Parse({"--eo", "25", "--traj=1000", "--zoom", "2.5", "--gas", "10,0.804", "--gas-name",
                                "Water vapour", "--pressure", "0.5", "--path", "7", "--specimen", "95,243,13.7",
                                "--seed", "42", "--size", "800x600", "--json", "out.json", "--csv", "-"});
  ASSERT_TRUE(parse.options) << parse.error;
  const GasOptions& o = *parse.options;
  EXPECT_EQ(o.params.run.eo, 25);
  EXPECT_EQ(o.params.run.n, 1000);
  EXPECT_EQ(o.params.run.f, 2.5);
  EXPECT_EQ(o.params.gas.name.text.View(), "Water vapour");
  EXPECT_EQ(o.params.gas.zg, 10);
  // The density is the second part of the --gas value, and its text is kept as typed beside the
  // number.
  EXPECT_EQ(o.params.gas.rho_gl_text.text.View(), "0.804");
  EXPECT_EQ(o.params.gas.p, 0.5);
  EXPECT_EQ(o.params.gas.l, 7);
  EXPECT_EQ(o.params.specimen.z, 95);
  EXPECT_EQ(o.params.specimen.rho, 13.7);
  EXPECT_EQ(o.seed, 42);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.json_path, "out.json");
  EXPECT_EQ(o.csv_path, "-");
  // Changing the gas without naming it replaces the default "Air", so results are not labelled
  // with the wrong gas. The view points into the temporary parse result, which lives until the end
  // of this statement; storing the view for later use would leave it dangling.
  EXPECT_EQ(Parse({"--gas", "7,1.2"}).options->params.gas.name.text.View(), "Name Unknown");
}

TEST(GasOptions, RefusedValuesGiveTheDialogWarning) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // The first group holds range warnings and the second usage errors. Density limits are
  // exclusive, so 0.089 and 10 are themselves refused, while Eo, zoom, pressure and path include
  // their limits and are tested just outside them. The size "640x150" fails on height alone, since
  // the minimum here is 200 and not 100 as for foil and depth. The long name has 26 characters
  // against a limit of 19. The --tilt option, known to the other two commands, is unknown to this
  // one.
  const std::vector<Case> kCases = {
      {{"--eo", "0.4"}, "mcsim gas: bad --eo value \"0.4\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--eo", "501"}, "mcsim gas: bad --eo value \"501\"\nInput a proper value!\n       (0.5<=Eo<=500)"},
      {{"--traj", "0"}, "mcsim gas: bad --traj value \"0\"\nInput a proper value!\n    (N=1,2,3,..,100000)"},
      {{"--traj", "1.5"}, "mcsim gas: bad --traj value \"1.5\"\nInput a proper value!\n    (N=1,2,3,..,100000)"},
      {{"--traj", "100001"},
       "mcsim gas: bad --traj value \"100001\"\nInput a proper value!\n    (N=1,2,3,..,100000)"},
      {{"--zoom", "0.5"}, "mcsim gas: bad --zoom value \"0.5\"\nInput a proper value!\n          (1<=F<=100)"},
      {{"--zoom", "101"}, "mcsim gas: bad --zoom value \"101\"\nInput a proper value!\n          (1<=F<=100)"},
      {{"--pressure", "0"}, "mcsim gas: bad --pressure value \"0\"\nInput a proper value!\n        (0.02<=P<=20)"},
      {{"--pressure", "21"}, "mcsim gas: bad --pressure value \"21\"\nInput a proper value!\n        (0.02<=P<=20)"},
      {{"--path", "250"}, "mcsim gas: bad --path value \"250\"\nInput a proper value!\n        (1<=L<=200)"},
      {{"--path", "0.5"}, "mcsim gas: bad --path value \"0.5\"\nInput a proper value!\n        (1<=L<=200)"},
      {{"--gas", "93,1"}, "mcsim gas: bad --gas value \"93,1\"\nInput a proper value!\n           (1<=Z<=92)"},
      {{"--gas", "7,0.089"},
       "mcsim gas: bad --gas value \"7,0.089\"\nInput a proper value!\n      (0.089<Rho<10)"},
      {{"--gas", "7,10"}, "mcsim gas: bad --gas value \"7,10\"\nInput a proper value!\n      (0.089<Rho<10)"},
      {{"--specimen", "100,1,1"},
       "mcsim gas: bad --specimen value \"100,1,1\"\nInput a proper value!\n           (1<=Z<=99)"},
      {{"--specimen", "13,261,1"},
       "mcsim gas: bad --specimen value \"13,261,1\"\nInput a proper value!\n           (1<=W<=260)"},
      {{"--specimen", "13,27,0"},
       "mcsim gas: bad --specimen value \"13,27,0\"\nInput a proper value!\n           (0<Rho<23)"},
      // the tool's own usage errors
      {{"--gas", "7"}, "mcsim gas: --gas takes Z,DENSITY (effective atomic number, g/l at 760 Torr)"},
      {{"--specimen", "13,27"},
       "mcsim gas: --specimen takes Z,W,RHO (atomic number, atomic weight, density in g/cm3)"},
      {{"--gas-name", "A name far too long for it"}, "mcsim gas: --gas-name takes a name of 1 to 19 characters"},
      {{"--size", "640x150"}, "mcsim gas: --size takes WxH, from 100x200 to 10000x10000 pixels, such as 640x480"},
      {{"--seed", "-1"}, "mcsim gas: --seed takes a whole number from 0 to 65535"},
      {{"--json", "-", "--csv", "-"}, "mcsim gas: --json and --csv cannot both write to standard output"},
      {{"--tilt", "5"}, "mcsim gas: unknown option '--tilt' (see mcsim gas --help)"},
      {{"--path"}, "mcsim gas: --path needs a value"},
  };
  // EXPECT is used in the loop so that one wrong row does not hide the rows after it.
  for (const Case& c : kCases) {
    const GasParse parse = Parse(c.args);
    EXPECT_FALSE(parse.options) << c.error;
    // Compared as a complete text, so the padding before each range counts; it differs from field
    // to field.
    EXPECT_EQ(parse.error, c.error);
  }
}

}  // namespace
}  // namespace mcsim
