// The batch path against the counter generator's trajectories run one at a
// time: the same tallies and attempts, bit for bit, on any lane width and
// thread count, restarts and the narrow plot's questions included.
#include "multilayer/engine/layer_lanes.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>

#include <string>
#include <vector>

#include "multilayer/engine/layer_simulation.h"
#include "multilayer/tests/test_runs.h"
#include "physics/lane_maths.h"

namespace layermc {
namespace {

// Answers every restart question with `restart`; never interrupts.
struct QuietObserver {
  bool restart = false;
  int questions = 0;

  std::uint16_t AttemptSeed() { return 321; }
  void AttemptStarted(const LayerRun&) {}
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  // Counts each question, so that two runs can be compared by how often they asked as well as by
  // their tallies.
  bool AskRestart() {
    ++questions;
    return restart;
  }
  void TrajectoryFinished(const LayerRun&) {}
};

// What a run leaves behind that must not depend on how it was computed: its result, its tallies
// and the number of questions it asked.
struct Outcome {
  LayerRunResult result;
  BseTally tally;
  int questions = 0;
};

// Runs one simulation from fresh memory, so no earlier run's depth can carry over and two calls
// differ only in their arguments. The plot height is fixed at 480; the width decides whether
// trajectories come near the edges.
Outcome RunWith(const ParameterStore& params, int width, bool restart, simcore::Generator generator) {
  LayerRun run;
  QuietObserver observer{restart};
  // Braces evaluate their initializers from left to right, so the simulation has finished before
  // the tally and the question count are copied. Reordering the fields of Outcome would break
  // this.
  Outcome o{RunLayerSimulation(params, RunMemory{}, width, 480, run, observer, generator), run.tally,
            observer.questions};
  return o;
}

// Compares exactly, with no tolerance: a single electron counted in another bin is a failure. The
// label names the case, since one test calls this many times.
void ExpectSame(const Outcome& a, const Outcome& b, const std::string& what) {
  EXPECT_EQ(a.result.attempts, b.result.attempts) << what;
  EXPECT_EQ(a.result.substrate_depth, b.result.substrate_depth) << what;
  EXPECT_EQ(a.questions, b.questions) << what;
  EXPECT_EQ(a.tally.done, b.tally.done) << what;
  EXPECT_EQ(a.tally.bse, b.tally.bse) << what;
  EXPECT_EQ(a.tally.pos_bins, b.tally.pos_bins) << what;
  EXPECT_EQ(a.tally.neg_bins, b.tally.neg_bins) << what;
  EXPECT_EQ(a.tally.energy_bins, b.tally.energy_bins) << what;
}

// Takes a copy and returns it changed. The conversion is needed because the run works with
// numbers, and a new store's layer numbers are still zero.
ParameterStore WithTrajectories(ParameterStore params, const char* tn) {
  params.run.tn_text.Reset(tn);
  params.ConvertTexts();
  return params;
}

// One specimen and plot to compare on; `restart` is the answer given to every out-of-plot
// question.
struct LaneCase {
  std::string name;
  ParameterStore params;
  int width;
  bool restart;
};

std::vector<LaneCase> LaneCases() {
  using simcore::testing::kCarbon;
  using simcore::testing::kGold;
  ParameterStore tilted = WithTrajectories(ParameterStore{}, "2500");
  tilted.run.t_text.Reset("45");
  // Converted a second time because the tilt text changed after WithTrajectories had converted the
  // store; without it the run would still be untilted.
  tilted.ConvertTexts();
  return {
      {"default films", WithTrajectories(ParameterStore{}, "3000"), 640, false},
      {"tilted films", tilted, 640, false},
      {"bulk Au 20 kV", WithTrajectories(testing::BulkSpecimen(kGold, "20"), "3000"), 640, false},
      {"bulk C 10 kV", WithTrajectories(testing::BulkSpecimen(kCarbon, "10"), "3000"), 640, false},
      // Trajectories leave a narrow plot: Yes restarts deeper, No runs on unchecked.
      {"narrow, restart", WithTrajectories(ParameterStore{}, "2000"), 120, true},
      {"narrow, draw on", WithTrajectories(ParameterStore{}, "2000"), 120, false},
  };
}

// Each case runs once on the scalar path and then eight times in batches, four lane settings by
// two thread counts, all against that one scalar outcome.
TEST(LayerLanes, EveryLaneWidthAndThreadCountGivesTheScalarCounterTallies) {
  for (const LaneCase& c : LaneCases()) {
    const Outcome scalar = RunWith(c.params, c.width, c.restart, {.counter = true, .threads = 1});
    // Makes sure the reference itself ran to the end, as two runs that both stopped early could
    // otherwise agree.
    EXPECT_EQ(scalar.tally.done, c.params.run.tn) << c.name;
    for (const int lanes : {1, 2, 4, 0}) {
      for (const int threads : {1, 3}) {
        const Outcome batch =
            RunWith(c.params, c.width, c.restart, {.counter = true, .threads = threads, .batch = true, .lanes = lanes});
        ExpectSame(scalar, batch, c.name + ", " + std::to_string(lanes) + " lanes, " + std::to_string(threads) +
                                      " threads");
      }
    }
  }
}

// Guards the narrow cases above: if 120 pixels no longer provoked a question, they would still
// pass but compare nothing about restarts.
TEST(LayerLanes, NarrowPlotAsksAndRestarts) {
  const ParameterStore params = WithTrajectories(ParameterStore{}, "2000");
  const Outcome restarted = RunWith(params, 120, true, {.counter = true, .threads = 2, .batch = true});
  EXPECT_GT(restarted.result.attempts, 1);
  // The observer never declines, so a full count shows that a last attempt ran all its
  // trajectories. Those of abandoned attempts are not added to it.
  EXPECT_EQ(restarted.tally.done, 2000);
  const Outcome drawn_on = RunWith(params, 120, false, {.counter = true, .threads = 2, .batch = true});
  EXPECT_EQ(drawn_on.result.attempts, 1);
  // Declining clears the run's scale check, so no later trajectory asks, however many leave the
  // plot.
  EXPECT_EQ(drawn_on.questions, 1);
  EXPECT_EQ(drawn_on.tally.done, 2000);
}

// Every instruction set level this CPU runs: the batch path equals the
// scalar counter path on each, and the levels' coefficients agree within
// three combined standard errors (their last bits of log, exp and cos
// differ, so their tallies may).
TEST(LayerLanes, EveryInstructionSetLevelAgreesWithItselfAndTheOthers) {
  const ParameterStore params = WithTrajectories(testing::BulkSpecimen(simcore::testing::kCopper, "20"), "20000");
  struct Level {
    std::string name;
    std::int64_t bse;
  };
  std::vector<Level> levels;
  for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    // Narrows the supported set to one target; the update then makes the dispatcher choose again,
    // since it would otherwise keep its earlier choice.
    hwy::SetSupportedTargetsForTest(target);
    hwy::GetChosenTarget().Update(hwy::SupportedTargets());
    const std::string name = mcphysics::LaneMathsTarget();
    const Outcome scalar = RunWith(params, 640, false, {.counter = true, .threads = 4});
    const Outcome batch = RunWith(params, 640, false, {.counter = true, .threads = 4, .batch = true});
    ExpectSame(scalar, batch, name);
    levels.push_back({name, batch.tally.bse});
  }
  // Zero lifts the restriction, so later tests in this process get the normal choice back. It
  // comes before the ASSERT, which would leave the function on failure.
  hwy::SetSupportedTargetsForTest(0);
  hwy::GetChosenTarget().Update(hwy::SupportedTargets());
  ASSERT_FALSE(levels.empty());
  // If switching had no effect, every level would compare the same code with itself and pass;
  // differing names rule that out.
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_NE(levels[i].name, levels[0].name) << "not switched";
  const double n = 20000;
  for (const Level& level : levels) {
    const double p = levels[0].bse / n, q = level.bse / n;
    // The standard error of the difference of two proportions. With both near 0.3 it is sqrt(2 *
    // 0.21 / 20000), about 0.0046, so the levels may differ by about 0.014.
    const double error = std::sqrt(p * (1 - p) / n + q * (1 - q) / n);
    EXPECT_LE(std::abs(p - q), 3 * error) << levels[0].name << " " << p << ", " << level.name << " " << q;
  }
}

TEST(LayerLanes, VectorsHoldWholeDoubles) {
  const int lanes = FullLaneCount();
  EXPECT_GE(lanes, 1) << mcphysics::LaneMathsTarget();
  // A power of two has a single bit set: 4 & 3 is 0, while 6 & 5 is 4.
  EXPECT_EQ(lanes & (lanes - 1), 0) << lanes;
}

}  // namespace
}  // namespace layermc
