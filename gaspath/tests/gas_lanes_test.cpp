// The batch path against the counter generator's primaries run one at a
// time: the same tallies and region depth, bit for bit, on any lane width,
// thread count and instruction set level, and the same prefix of blocks when
// Escape stops the run.
#include "gaspath/engine/gas_lanes.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "gaspath/engine/gas_simulation.h"
#include "gaspath/tests/gas_test_runs.h"
#include "physics/lane_maths.h"
#include "simcore/testing/bulk_element.h"

namespace vapormc {
namespace {

// Holds Escape down from a given poll on (0: never); polled from every worker.
struct QuietObserver {
  long escape_from_poll = 0;
  std::atomic<long> polls{0};

  void DrawSegment(const Segment&) {}
  bool PollEscape() { return escape_from_poll > 0 && ++polls >= escape_from_poll; }
  void DrawSpecimenMarker(double) {}
  void RunStarted(const GasRun&) {}
  void PrimaryFinished(const GasRun&) {}
};

struct Outcome {
  GasTally tally;
  double bulk_depth = 0;
  bool interrupted = false;
};

Outcome RunWith(GasParameterStore params, const GasRunMemory& memory, simcore::Generator generator,
                long escape_from_poll = 0) {
  GasRunMemory kept = memory;
  GasRun run;
  QuietObserver observer{escape_from_poll};
  const SimulationResult result = RunGasPathSimulation(params, kept, 640, 480, 4321, run, observer, generator);
  return {run.tally, run.bulk_depth, result.interrupted};
}

void ExpectSame(const Outcome& a, const Outcome& b, const std::string& what) {
  EXPECT_EQ(a.interrupted, b.interrupted) << what;
  EXPECT_EQ(a.bulk_depth, b.bulk_depth) << what;
  const GasTally &s = a.tally, &t = b.tally;
  EXPECT_EQ(s.done, t.done) << what;
  EXPECT_EQ(s.bse_at_aperture, t.bse_at_aperture) << what;
  EXPECT_EQ(s.profile_coarse, t.profile_coarse) << what;
  EXPECT_EQ(s.profile_fine, t.profile_fine) << what;
  EXPECT_EQ(s.pos_bins, t.pos_bins) << what;
  EXPECT_EQ(s.neg_bins, t.neg_bins) << what;
  EXPECT_EQ(s.energy_bins, t.energy_bins) << what;
  EXPECT_EQ(s.last_position_bin, t.last_position_bin) << what;
  EXPECT_EQ(s.last_energy_bin, t.last_energy_bin) << what;
}

GasParameterStore With(GasParameterStore params, const char* n, const simcore::testing::BulkElement* element) {
  params.run.n_text.Reset(n);
  if (element) simcore::testing::SetElement(params.specimen, *element);
  params.ConvertTexts();
  return params;
}

struct LaneCase {
  std::string name;
  GasParameterStore params;
  GasRunMemory memory;
};

std::vector<LaneCase> LaneCases() {
  using namespace simcore::testing;
  // The previous run's scale kept: every primary's region has that run's depth.
  GasRunMemory same_scale;
  same_scale.same_scale = true;
  same_scale.previous_l_a = 20e7;
  same_scale.previous_f = 1;
  same_scale.previous_depth = 5000;
  return {
      {"default air on Al 10 kV", With(testing::Conditions("10", "2", "20"), "2500", nullptr), {}},
      {"dense air on Au 20 kV", With(testing::Conditions("20", "10", "10"), "1500", &kGold), {}},
      // Most primaries end in the gas; the BSE that come back cross it again.
      {"long dense column 20 kV", With(testing::Conditions("20", "20", "50"), "2000", nullptr), {}},
      // Nearly every primary arrives unscattered, many pass the thin region.
      {"thin column on C 30 kV", With(testing::Conditions("30", "0.05", "1"), "2500", &kCarbon), {}},
      {"kept scale on Cu 10 kV", With(testing::Conditions("10", "2", "20"), "2000", &kCopper), same_scale},
  };
}

TEST(GasLanes, EveryLaneWidthAndThreadCountGivesTheScalarCounterTallies) {
  for (const LaneCase& c : LaneCases()) {
    const Outcome scalar = RunWith(c.params, c.memory, {.counter = true, .threads = 1});
    EXPECT_EQ(scalar.tally.done, c.params.run.n) << c.name;
    EXPECT_GT(scalar.tally.bse_at_aperture, 0) << c.name;
    // Every lane width, each on one thread and on three that share the blocks out.
    for (const auto& [lanes, threads] : {std::pair{1, 1}, {1, 3}, {2, 3}, {4, 1}, {0, 1}, {0, 3}}) {
      const Outcome batch =
          RunWith(c.params, c.memory, {.counter = true, .threads = threads, .batch = true, .lanes = lanes});
      ExpectSame(scalar, batch,
                 c.name + ", " + std::to_string(lanes) + " lanes, " + std::to_string(threads) + " threads");
    }
  }
}

// One thread polls once per primary on either path, so Escape at the same
// poll loses the same block: both keep the two blocks before it.
TEST(GasLanes, EscapeKeepsTheSameBlocks) {
  const GasParameterStore params = With(testing::Conditions("10", "2", "20"), "5000", nullptr);
  const Outcome scalar = RunWith(params, {}, {.counter = true, .threads = 1}, 2500);
  const Outcome batch = RunWith(params, {}, {.counter = true, .threads = 1, .batch = true}, 2500);
  EXPECT_TRUE(scalar.interrupted);
  EXPECT_EQ(scalar.tally.done, 2000);
  ExpectSame(scalar, batch, "interrupted");
}

// Every instruction set level this CPU runs: the batch path equals the
// scalar counter path on each.
TEST(GasLanes, EveryInstructionSetLevelGivesTheScalarCounterTallies) {
  const GasParameterStore params =
      With(testing::Conditions("20", "10", "10"), "2000", &simcore::testing::kCopper);
  std::vector<std::string> levels;
  for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    hwy::SetSupportedTargetsForTest(target);
    hwy::GetChosenTarget().Update(hwy::SupportedTargets());
    const std::string name = mcphysics::LaneMathsTarget();
    const Outcome scalar = RunWith(params, {}, {.counter = true, .threads = 2});
    const Outcome batch = RunWith(params, {}, {.counter = true, .threads = 2, .batch = true});
    ExpectSame(scalar, batch, name);
    levels.push_back(name);
  }
  hwy::SetSupportedTargetsForTest(0);
  hwy::GetChosenTarget().Update(hwy::SupportedTargets());
  ASSERT_FALSE(levels.empty());
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_NE(levels[i], levels[0]) << "not switched";
}

}  // namespace
}  // namespace vapormc
