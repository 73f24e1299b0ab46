/*
 * Drives whole runs of RunGasPathSimulation through an observer that counts calls and can hold
 * Escape, then checks the tallies, the parameter store and the scale memory that the run leaves
 * behind. The engine writes its results into the caller's `run`, `params` and `memory`, so every
 * test builds these afresh. Two runs that must agree get separate sets of all of them.
 */
#include "gaspath/engine/gas_simulation.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vapormc {
namespace {

// Holds Escape down from a given poll on and records what the run reports.
struct ScriptedObserver {
  long escape_from_poll = 0;  // 1-based; 0 never
  long polls = 0;
  int started = 0;
  int finished = 0;
  int markers = 0;
  void DrawSegment(const Segment&) {}
  // The count goes up before the comparison: with escape_from_poll at 40, polls 1 to 39 answer
  // false, poll 40 and later answer true. The second test keeps 0 from meaning held from the
  // start.
  bool PollEscape() { return ++polls >= escape_from_poll && escape_from_poll > 0; }
  void DrawSpecimenMarker(double) { ++markers; }
  void RunStarted(const GasRun& run) {
    ++started;
    EXPECT_EQ(run.tally.done, 0);
  }
  void PrimaryFinished(const GasRun&) { ++finished; }
};

GasParameterStore Converted() {
  GasParameterStore params;
  params.ConvertTexts();
  return params;
}

TEST(GasSimulation, RunsTheRequestedPrimariesAndRemembersTheScale) {
  GasParameterStore params = Converted();
  params.specimen.from_library = true;
  GasRunMemory memory;
  GasRun run;
  ScriptedObserver observer;
  const SimulationResult result = RunGasPathSimulation(params, memory, 640, 480, 77, run, observer);
  EXPECT_FALSE(result.interrupted);
  EXPECT_EQ(run.tally.done, 199);
  EXPECT_EQ(observer.started, 1);
  EXPECT_EQ(observer.finished, 199);
  EXPECT_EQ(observer.markers, 1);
  const auto& e = run.tally.energy_bins;
  EXPECT_EQ(std::accumulate(e.begin(), e.end(), 0), run.tally.bse_at_aperture);
  EXPECT_EQ(memory.previous_e0, 10);
  // The default path of 20 mm times 1e7; the memory keeps the length in this finer unit.
  EXPECT_EQ(memory.previous_l_a, 20e7);
  EXPECT_EQ(memory.previous_f, 1.0);
  EXPECT_EQ(memory.previous_depth, run.bulk_depth);
  EXPECT_GT(run.bulk_depth, 0);
  EXPECT_TRUE(memory.shown_name);
  EXPECT_FALSE(params.specimen.from_library);
  EXPECT_EQ(params.run.n_text.text.View(), "199");
}

TEST(GasSimulation, SameSeedReplaysTheRun) {
  GasParameterStore a = Converted(), b = Converted();
  GasRunMemory ma, mb;
  GasRun ra, rb;
  ScriptedObserver oa, ob;
  RunGasPathSimulation(a, ma, 640, 480, 9, ra, oa);
  RunGasPathSimulation(b, mb, 640, 480, 9, rb, ob);
  EXPECT_EQ(oa.polls, ob.polls);
  EXPECT_EQ(ra.tally.bse_at_aperture, rb.tally.bse_at_aperture);
  EXPECT_EQ(ra.tally.profile_coarse, rb.tally.profile_coarse);
  EXPECT_EQ(ra.tally.pos_bins, rb.tally.pos_bins);
  EXPECT_EQ(ra.tally.energy_bins, rb.tally.energy_bins);
}

TEST(GasSimulation, EscapeStopsAfterThePrimaryAndKeepsTheCompletedCount) {
  GasParameterStore params = Converted();
  GasRunMemory memory;
  GasRun run;
  ScriptedObserver observer;
  observer.escape_from_poll = 40;
  const SimulationResult result = RunGasPathSimulation(params, memory, 640, 480, 12, run, observer);
  EXPECT_TRUE(result.interrupted);
  EXPECT_GT(run.tally.done, 0);
  EXPECT_LT(run.tally.done, 199);
  EXPECT_GE(observer.polls, 40);
  // An interrupted run writes the completed count back over the requested one, as number and as
  // text.
  EXPECT_EQ(params.run.n, run.tally.done);
  EXPECT_EQ(params.run.n_text.text.View(), std::to_string(run.tally.done));
}

TEST(GasSimulation, SameScaleReusesThePathAndDepthAndKeepsTheMemory) {
  GasParameterStore params = Converted();
  params.gas.l = 50;  // changed in the dialog, but the previous scale wins
  params.run.eo = 5;
  // Remembered scale: beam 20, depth 8000 and the same-scale flag, then path 30e7. The run takes
  // path and depth from here, not from the 50 and 5 set above, and clears the flag, so the request
  // holds for one run.
  GasRunMemory memory{{20, 8000, true}, 30e7, 1.0, false};
  GasRun run;
  ScriptedObserver observer;
  RunGasPathSimulation(params, memory, 640, 480, 4, run, observer);
  EXPECT_EQ(run.constants.l_a, 30e7);
  EXPECT_EQ(run.bulk_depth, 8000);
  EXPECT_EQ(memory.previous_e0, 20);
  EXPECT_EQ(memory.previous_l_a, 30e7);
  EXPECT_EQ(memory.previous_depth, 8000);
  EXPECT_FALSE(memory.same_scale);
}

}  // namespace
}  // namespace vapormc
