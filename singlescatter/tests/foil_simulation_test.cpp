/*
 * Drives RunFoilSimulation from the parameter store to the finished run, with an observer standing
 * in for the user. The RunMemory handed in carries voltage and depth from one run to the next, and
 * the store itself may be rewritten, so the tests look at the run, the memory and the store
 * afterwards. They cover a plain run, restarts, a reused scale and Escape.
 */
#include "singlescatter/engine/foil_simulation.h"

#include <gtest/gtest.h>

#include <vector>

#include "singlescatter/engine/foil_result_lines.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using testing::Specimen;
using testing::StoreOf;

// Answers the restart question from a list (then No), holds Escape down from
// a given poll on, and records the region depth of every attempt.
struct ScriptedObserver : testing::CountingSink {
  std::vector<bool> restart_answers;
  // Zero or a negative value means Escape is never pressed.
  long escape_at_poll = -1;
  std::vector<double> attempt_depths;
  // Every attempt gets the same seed, so a test's outcome is repeatable.
  std::uint16_t AttemptSeed() { return 77; }
  void AttemptStarted(const FoilRun& run) { attempt_depths.push_back(run.region_depth); }
  bool AskRestart() {
    if (restart_answers.empty()) return false;
    const bool yes = restart_answers.front();
    restart_answers.erase(restart_answers.begin());
    return yes;
  }
  // Polls are counted here only when an escape is scripted, because the first condition cuts the
  // rest off. With 40, the 40th poll and all later ones answer true.
  bool PollEscape() { return escape_at_poll > 0 && ++polls >= escape_at_poll; }
  void TrajectoryFinished(const FoilRun&) {}
};

TEST(FoilSimulation, DefaultFoilRunsItsTrajectoriesAndRemembersItsThickness) {
  FoilParameterStore params;
  RunMemory memory;
  FoilRun run;
  ScriptedObserver observer;
  const SimulationResult result = RunFoilSimulation(params, memory, 640, 480, run, observer);
  EXPECT_FALSE(result.interrupted);
  EXPECT_EQ(result.attempts, 1);
  EXPECT_EQ(run.tally.done, 19);
  EXPECT_EQ(run.region_depth, 500);
  // 500 angstrom at 480 pixels per 1000 make 240 rows below the surface at row 72.
  EXPECT_EQ(run.geometry.y_bottom, 312);
  EXPECT_EQ(memory.previous_e0, 10);
  EXPECT_EQ(memory.previous_depth, 500);
  EXPECT_EQ(FoilHeaderLine(params, false),
            "  Eo(kV)=10;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=19");
}

TEST(FoilSimulation, RestartDeepensABulkPlotButLeavesAFoilAsEntered) {
  struct Case {
    Specimen specimen;
    double first_depth;
    std::vector<double> depth_factors;  // of each attempt after two Yes answers
  };
  const double bulk_depth = simcore::AutoSubstrateDepth(10, 2.69);
  // Each Yes multiplies a bulk specimen's depth by 1.5, so the third attempt runs at 1.5 x 1.5 =
  // 2.25 times the first. A foil's depth is its thickness, and a restart must not change that.
  const Case kCases[] = {
      {{.thickness = "3000"}, 3000, {1, 1, 1}},
      {{.bulk = true}, bulk_depth, {1, 1.5, 2.25}},
  };
  for (const Case& c : kCases) {
    FoilParameterStore params = StoreOf(c.specimen);
    params.n = 200;
    RunMemory memory;
    FoilRun run;
    ScriptedObserver observer;
    observer.restart_answers = {true, true};
    // narrow enough that trajectories leave the plot sideways
    const SimulationResult result = RunFoilSimulation(params, memory, 80, 480, run, observer);
    const char* what = c.specimen.bulk ? "bulk" : "foil";
    // Has to stop the test on failure, since the loop below indexes three recorded depths.
    ASSERT_EQ(result.attempts, 3) << what;
    for (int i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ(observer.attempt_depths[i], c.first_depth * c.depth_factors[i]) << what << " attempt " << i;
    // Restarting deepens the region drawn, not the thickness the user entered.
    EXPECT_EQ(run.thickness, params.thickness) << what;
    EXPECT_EQ(run.tally.done, 200) << what;
    EXPECT_FALSE(run.scale_check) << what;  // the third question was declined
    // The memory keeps the depth of the last attempt rather than the first, so a later run on the
    // same scale matches the plot finally drawn.
    EXPECT_DOUBLE_EQ(memory.previous_depth, observer.attempt_depths.back()) << what;
  }
}

TEST(FoilSimulation, SameScaleReusesThePreviousDepthAndKeepsTheMemory) {
  FoilParameterStore params = StoreOf({.eo = "5", .bulk = true});
  // The remembered 20 kV differs from this run's 5 kV, so a memory overwritten by the run would
  // show.
  RunMemory memory{.previous_e0 = 20, .previous_depth = 12345, .same_scale = true};
  FoilRun run;
  ScriptedObserver observer;
  RunFoilSimulation(params, memory, 640, 480, run, observer);
  EXPECT_EQ(run.region_depth, 12345);
  EXPECT_EQ(memory.previous_e0, 20);
  EXPECT_EQ(memory.previous_depth, 12345);
  // The request for the same scale holds for one run and is cleared by it.
  EXPECT_FALSE(memory.same_scale);
}

TEST(FoilSimulation, EscapeStopsAfterTheTrajectoryAndRewritesN) {
  FoilParameterStore params = StoreOf({.thickness = "2000"});
  params.from_library = true;
  params.specimen_name.Reset("Aluminium");
  RunMemory memory;
  FoilRun run;
  ScriptedObserver observer;
  // Polls come once per collision step, not once per trajectory, so the 40th falls well before the
  // 19 trajectories are through.
  observer.escape_at_poll = 40;
  const SimulationResult result = RunFoilSimulation(params, memory, 640, 480, run, observer);
  EXPECT_TRUE(result.interrupted);
  // The trajectory under way is finished and counted, hence at least one.
  EXPECT_GT(run.tally.done, 0);
  EXPECT_LT(run.tally.done, 19);
  // Both the number and its text take the count reached, so that the header line states what was
  // really run.
  EXPECT_EQ(params.n, run.tally.done);
  EXPECT_EQ(params.n_text.text.View(), std::to_string(run.tally.done));
  // the library flag has been handed to the graphs' header
  EXPECT_FALSE(params.from_library);
  EXPECT_TRUE(params.name_shown);
  EXPECT_EQ(FoilHeaderLine(params, params.name_shown),
            "  Eo(kV)=10;  Specimen=Aluminium;  Tilt(deg)=0;  Traj.No.=" + std::to_string(run.tally.done));
}

}  // namespace
}  // namespace foilmc
