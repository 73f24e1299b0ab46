// mcsim layer's batch path: the bytes of --engine scalar, its coefficients
// against the table and against other counter runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/layer_command.h"
#include "batch/tests/run_statistics.h"

namespace mcsim {
namespace {

using testing::BulkLayer;
using testing::ExpectAgree;
using testing::FractionOf;
using testing::Parsed;

std::vector<std::string_view> With(std::vector<std::string_view> args, std::vector<std::string_view> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(BatchEngine, ScalarAndBatchGiveTheSameJson) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--seed", "31", "--traj", "4500"},
      {"--seed", "32", "--traj", "3000", "--eo", "30", "--tilt", "60"},
      {"--seed", "33", "--traj", "2000", "--substrate", "79,196.97,19.3", "--out-of-plot", "restart"},
  };
  for (const auto& args : cases) {
    const std::string batch = LayerJson(RunLayer(Parsed(ParseLayerOptions, With(args, {"--rng", "counter"}))));
    EXPECT_EQ(LayerJson(RunLayer(Parsed(ParseLayerOptions,
                                        With(args, {"--rng", "counter", "--engine", "batch", "--threads", "2"})))),
              batch)
        << args[1];
    EXPECT_EQ(LayerJson(RunLayer(Parsed(ParseLayerOptions,
                                        With(args, {"--rng", "counter", "--engine", "scalar", "--threads", "5"})))),
              batch)
        << args[1];
  }
}

struct Specimen {
  const char* name;
  const char* substrate;
};

// Bulk C, Al, Cu, Ag and Au at 10, 20 and 30 kV, and the default films: the
// batch path's backscatter coefficient within three combined standard errors
// of the table's, and of a counter run one trajectory at a time on another
// seed (with the same seed the two are the same run).
TEST(BatchEngine, CoefficientsAgreeWithTheTableAndTheScalarCounter) {
  const Specimen specimens[] = {{"C", "6,12.011,2.25"},
                                {"Al", "13,26.9815,2.69"},
                                {"Cu", "29,63.546,8.96"},
                                {"Ag", "47,107.868,10.5"},
                                {"Au", "79,196.967,19.3"}};
  const std::vector<std::string_view> batch = {"--seed", "41", "--traj", "20000", "--rng", "counter"};
  const std::vector<std::string_view> scalar = {"--seed",  "44",     "--traj",   "10000", "--rng",
                                                "counter", "--engine", "scalar"};
  const std::vector<std::string_view> table = {"--seed", "43", "--traj", "10000"};
  for (const Specimen& s : specimens) {
    for (const char* eo : {"10", "20", "30"}) {
      const LayerOutcome b = RunLayer(BulkLayer(s.substrate, batch, eo));
      const LayerOutcome c = RunLayer(BulkLayer(s.substrate, scalar, eo));
      const LayerOutcome t = RunLayer(BulkLayer(s.substrate, table, eo));
      ASSERT_EQ(b.run.tally.done, 20000);
      const std::string what = std::string(s.name) + " " + eo + " kV";
      ExpectAgree(FractionOf(t.run.tally.bse, 10000), FractionOf(b.run.tally.bse, 20000), what + " table");
      ExpectAgree(FractionOf(c.run.tally.bse, 10000), FractionOf(b.run.tally.bse, 20000), what + " scalar");
    }
  }
  const LayerOutcome b = RunLayer(Parsed(ParseLayerOptions, batch));
  const LayerOutcome c = RunLayer(Parsed(ParseLayerOptions, scalar));
  const LayerOutcome t = RunLayer(Parsed(ParseLayerOptions, table));
  ExpectAgree(FractionOf(t.run.tally.bse, 10000), FractionOf(b.run.tally.bse, 20000), "films table");
  ExpectAgree(FractionOf(c.run.tally.bse, 10000), FractionOf(b.run.tally.bse, 20000), "films scalar");
}

}  // namespace
}  // namespace mcsim
