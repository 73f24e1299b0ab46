// mcsim gas's batch path: the bytes of --engine scalar, and its BSE and
// unscattered fractions against the table and against other counter runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/gas_command.h"
#include "batch/tests/run_statistics.h"

namespace mcsim {
namespace {

using testing::ExpectAgree;
using testing::FractionOf;
using testing::Parsed;

GasOutcome RunWith(std::vector<std::string_view> args, std::vector<std::string_view> more) {
  args.insert(args.end(), more.begin(), more.end());
  return RunGas(Parsed(ParseGasOptions, args));
}

TEST(GasBatchEngine, ScalarAndBatchGiveTheSameJson) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--seed", "31", "--traj", "4500"},
      {"--seed", "32", "--traj", "3000", "--eo", "20", "--pressure", "10", "--path", "10", "--specimen",
       "79,196.967,19.3"},
      {"--seed", "33", "--traj", "2000", "--eo", "20", "--pressure", "20", "--path", "50", "--zoom", "3"},
  };
  for (const auto& args : cases) {
    const std::string batch = GasJson(RunWith(args, {"--rng", "counter"}));
    EXPECT_EQ(GasJson(RunWith(args, {"--rng", "counter", "--engine", "batch", "--threads", "2"})), batch) << args[1];
    EXPECT_EQ(GasJson(RunWith(args, {"--rng", "counter", "--engine", "scalar", "--threads", "5"})), batch) << args[1];
  }
}

struct Conditions {
  const char* name;
  std::vector<std::string_view> args;
};

// The share of BSE at the aperture and the unscattered fraction of the beam:
// the batch path's within three combined standard errors of the table's,
// and of a counter run one primary at a time on another seed (with the same
// seed the two are the same run).
TEST(GasBatchEngine, FractionsAgreeWithTheTableAndTheScalarCounter) {
  const Conditions conditions[] = {
      {"default air on Al 10 kV", {}},
      {"air on Au 20 kV, 10 Torr, 10 mm",
       {"--eo", "20", "--pressure", "10", "--path", "10", "--specimen", "79,196.967,19.3"}},
      {"air on C 30 kV, 1 Torr, 5 mm", {"--eo", "30", "--pressure", "1", "--path", "5", "--specimen", "6,12.011,2.25"}},
      {"helium on Cu 15 kV, 5 Torr, 20 mm",
       {"--eo", "15", "--gas", "2,0.1785", "--pressure", "5", "--path", "20", "--specimen", "29,63.546,8.96"}},
      {"air on Al 20 kV, 20 Torr, 50 mm", {"--eo", "20", "--pressure", "20", "--path", "50"}},
  };
  for (const Conditions& c : conditions) {
    const GasOutcome b = RunWith(c.args, {"--seed", "41", "--traj", "20000", "--rng", "counter"});
    const GasOutcome s = RunWith(c.args, {"--seed", "44", "--traj", "10000", "--rng", "counter", "--engine", "scalar"});
    const GasOutcome t = RunWith(c.args, {"--seed", "43", "--traj", "10000"});
    ASSERT_EQ(b.run.tally.done, 20000) << c.name;
    const auto bse = [](const GasOutcome& o) { return FractionOf(o.run.tally.bse_at_aperture, o.run.tally.done); };
    const auto unscattered = [](const GasOutcome& o) {
      return FractionOf(o.run.tally.profile_fine[0], o.run.tally.done);
    };
    const std::string what = c.name;
    ExpectAgree(bse(t), bse(b), what + ": BSE, table");
    ExpectAgree(bse(s), bse(b), what + ": BSE, scalar");
    ExpectAgree(unscattered(t), unscattered(b), what + ": unscattered, table");
    ExpectAgree(unscattered(s), unscattered(b), what + ": unscattered, scalar");
  }
}

}  // namespace
}  // namespace mcsim
