// A sweep as each command checks it: its names, and each
// value refused as the option giving it alone would refuse it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "batch/depth_options.h"
#include "batch/foil_options.h"
#include "batch/gas_options.h"
#include "batch/layer_options.h"

namespace mcsim {
namespace {

// The refusal of `args` by `command`, empty when they are accepted.
std::string Refusal(std::string_view command, const std::vector<std::string_view>& args) {
  if (command == "layer") return ParseLayerOptions(args).error;
  if (command == "gas") return ParseGasOptions(args).error;
  if (command == "foil") return ParseFoilOptions(args).error;
  // Every other name ends up here, so a misspelt command in a table would be parsed as depth.
  return ParseDepthOptions(args).error;
}

// Everything after the message's first line: the dialog's warning.
std::string Warning(const std::string& message) { return message.substr(message.find('\n') + 1); }

TEST(SweepOptions, AValueOutOfRangeGetsTheMessageOfItsOption) {
  struct Case {
    const char* command;
    std::vector<std::string_view> sweep;   // the sweep whose last value is out of range
    std::vector<std::string_view> single;  // that value given alone
  };
  // The sweeps also hold values that pass, so the parser has to look at each one: 400:600:100
  // gives 400, 500 and 600, and just 600 is refused. The refused value need not be the last.
  // traj=1:2:0.5 fails on its middle value 1.5, and the --bulk thickness on its first, 500.
  const Case cases[] = {
      {"layer", {"--sweep", "eo=400:600:100"}, {"--eo", "600"}},
      {"layer", {"--sweep", "tilt=0:90:45"}, {"--tilt", "90"}},
      {"layer", {"--sweep", "traj=50000:150000:50000"}, {"--traj", "150000"}},
      {"layer", {"--sweep", "traj=1:2:0.5"}, {"--traj", "1.5"}},
      {"layer", {"--rng", "counter", "--sweep", "traj=1:2:0.5"}, {"--rng", "counter", "--traj", "1.5"}},
      {"gas", {"--sweep", "pressure=10:30:10"}, {"--pressure", "30"}},
      {"gas", {"--sweep", "path=100:300:100"}, {"--path", "300"}},
      {"gas", {"--sweep", "zoom=50:150:50"}, {"--zoom", "150"}},
      {"foil", {"--sweep", "tilt=60:90:30"}, {"--tilt", "90"}},
      {"foil", {"--sweep", "thickness=40000:60000:10000"}, {"--thickness", "60000"}},
      {"foil", {"--bulk", "--sweep", "thickness=500:1000:500"}, {"--bulk", "--thickness", "500"}},
      {"depth", {"--sweep", "takeoff=30:90:30"}, {"--takeoff", "90"}},
      {"depth", {"--sweep", "element=90:93:1"}, {"--element", "93"}},
      {"depth", {"--sweep", "eo=10:0:-10"}, {"--eo", "0"}},
      {"depth", {"--sweep", "rho=10:30:10"}, {"--rho", "30"}},
  };
  for (const Case& c : cases) {
    const std::string single = Refusal(c.command, c.single);
    // Without this check two accepted command lines would compare equal as empty strings, and the
    // case would prove nothing.
    ASSERT_NE(single, "") << c.command << " " << c.single.back();
    EXPECT_EQ(Refusal(c.command, c.sweep), single) << c.command << " " << c.sweep.back();
  }
}

// The two refusals are compared in halves. Their first lines differ, because the sweep names one
// part, such as film1.thickness, while the single option carries the whole material. The warning
// after the first newline has to be the same.
TEST(SweepOptions, APartOfAMaterialIsRefusedUnderItsSweepNameWithTheDialogsWarning) {
  struct Case {
    const char* command;
    const char* sweep;
    const char* bad_value;
    std::vector<std::string_view> single;  // the same value in the option of the whole material
  };
  const Case cases[] = {
      {"layer", "film1.thickness=10000:30000:10000", "30000", {"--film", "13,26.98,2.7,30000"}},
      {"layer", "substrate.rho=20:30:5", "25", {"--substrate", "14,28.0855,25"}},
      {"layer", "film3.z=90:95:5", "95", {"--film", "95,26.98,2.7,100"}},
      {"gas", "gas.density=4:12:4", "12", {"--gas", "7.2,12"}},
      {"gas", "specimen.z=90:100:5", "100", {"--specimen", "100,26.98,2.69"}},
      {"foil", "w=100:300:100", "300", {"--material", "13,300,2.69"}},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.command, {"--sweep", c.sweep});
    // The name is what stands before `=`, so film1.thickness=10000:30000:10000 must be reported as
    // film1.thickness with the value 30000.
    const std::string name = std::string(c.sweep).substr(0, std::string(c.sweep).find('='));
    EXPECT_EQ(refusal.substr(0, refusal.find('\n')),
              "mcsim " + std::string(c.command) + ": bad --sweep " + name + " value \"" + c.bad_value + "\"")
        << refusal;
    // Warning returns a message without a newline whole, because npos + 1 wraps to 0. Should both
    // warnings go missing, the differing first lines would still make this fail.
    EXPECT_EQ(Warning(refusal), Warning(Refusal(c.command, c.single))) << c.sweep;
  }
}

TEST(SweepOptions, EachCommandNamesItsOwnParameters) {
  // Giving one --film replaces the default films, so film1 is the only film left to name. Without
  // --film the names reach film3, as the accepted cases below show.
  EXPECT_EQ(Refusal("layer", {"--film", "13,26.98,2.7,100", "--sweep", "film2.z=1:2:1"}),
            "mcsim layer: unknown --sweep name \"film2.z\" (names: eo, tilt, traj, film1.z, film1.w, film1.rho, "
            "film1.thickness, substrate.z, substrate.w, substrate.rho)");
  struct Case {
    const char* command;
    const char* sweep;
  };
  const Case accepted[] = {
      {"layer", "film3.thickness=100:200:100"}, {"layer", "substrate.w=20:30:10"}, {"gas", "gas.z=6:8:1"},
      {"gas", "specimen.w=20:30:10"},           {"foil", "thickness=500:1000:500"}, {"foil", "rho=1:2:1"},
      {"depth", "element=6:8:1"},               {"depth", "traj=1:3:1"},
  };
  for (const Case& c : accepted) EXPECT_EQ(Refusal(c.command, {"--sweep", c.sweep}), "") << c.command << " " << c.sweep;
  // The counter generator takes counts beyond the dialog's, in a sweep as alone.
  EXPECT_EQ(Refusal("foil", {"--rng", "counter", "--sweep", "traj=100000:300000:100000"}), "");
  // rfind with position 0 matches at the start of the message only, so this checks the prefix and
  // leaves out the list of names.
  EXPECT_EQ(Refusal("gas", {"--sweep", "tilt=0:10:5"}).rfind("mcsim gas: unknown --sweep name \"tilt\"", 0), 0u);
  EXPECT_EQ(Refusal("foil", {"--sweep", "eo=5:10:5", "--sweep", "eo=5:10:5"}), "mcsim foil: --sweep names eo twice");
}

TEST(SweepOptions, TheGridKeepsTheOrderTheSweepsWereGiven) {
  // The axes follow the command line, tilt before eo, although the command lists eo first among
  // its names. The plain --eo between the two sweeps adds no axis.
  const LayerParse parse = ParseLayerOptions({"--sweep", "tilt=0:30:30", "--eo", "20", "--sweep", "eo=10:30:10"});
  ASSERT_TRUE(parse.options) << parse.error;
  const std::vector<SweepAxis>& axes = parse.options->sweep;
  // Ends the test on a wrong count, before axes[0] and axes[1] are read.
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].name, "tilt");
  EXPECT_EQ(axes[0].values, (std::vector<std::string>{"0", "30"}));
  EXPECT_EQ(axes[1].name, "eo");
  EXPECT_EQ(axes[1].values, (std::vector<std::string>{"10", "20", "30"}));
  // With three eo values, index 4 takes tilt value 4 / 3 = 1, which is 30, and eo value 4 % 3 = 1,
  // which is 20.
  const LayerOptions point = PointOptions(*parse.options, LayerSweepParams(*parse.options), 4);  // tilt 30, eo 20
  EXPECT_EQ(point.params.run.t, 30);
  EXPECT_EQ(point.params.run.eo, 20);
  // A parameter is held both as a number and as its text, and a point has to set the two together.
  EXPECT_EQ(point.params.run.eo_text.text.View(), "20");
  // A point carries no axes, so its options describe one single run.
  EXPECT_TRUE(point.sweep.empty());
}

}  // namespace
}  // namespace mcsim
