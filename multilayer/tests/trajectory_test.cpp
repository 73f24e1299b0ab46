/*
 * Runs whole trajectories on small fixed-seed specimens and checks what they draw, count and
 * return. StartedRun turns a parameter store into a run, each RunTrajectory call then advances
 * that run's random state and tallies, and a sink receives the segments. A recording sink is used
 * where the segments themselves are compared, a counting sink where the outcomes and tallies
 * matter. Changes to a run's fields have to follow StartedRun, which builds them anew.
 */
#include "multilayer/engine/trajectory.h"

#include <gtest/gtest.h>

#include "multilayer/tests/test_runs.h"

namespace layermc {
namespace {

using testing::CountingSink;
using testing::RecordingSink;
using testing::RunTrajectories;
using testing::StartedRun;

TEST(Trajectory, SameSeedGivesTheSameSegmentsAndTallies) {
  LayerRun a = StartedRun(ParameterStore{}, 1234);
  LayerRun b = StartedRun(ParameterStore{}, 1234);
  LayerRun other = StartedRun(ParameterStore{}, 1235);
  RecordingSink sa, sb, so;
  RunTrajectories(a, sa, 199);
  RunTrajectories(b, sb, 199);
  RunTrajectories(other, so, 199);
  // Guards the comparisons below, which two empty recordings would also pass.
  ASSERT_GT(sa.recorded.size(), 1000u);
  EXPECT_EQ(sa.recorded, sb.recorded);
  EXPECT_EQ(a.tally.bse, b.tally.bse);
  EXPECT_EQ(a.tally.pos_bins, b.tally.pos_bins);
  EXPECT_EQ(a.tally.neg_bins, b.tally.neg_bins);
  EXPECT_EQ(a.tally.energy_bins, b.tally.energy_bins);
  EXPECT_NE(sa.recorded, so.recorded);
}

TEST(Trajectory, TalliesAddUp) {
  LayerRun run = StartedRun(ParameterStore{}, 4321);
  CountingSink sink;
  int backscattered = 0, ended = 0;
  for (int i = 0; i < 2000; ++i) {
    const TrajectoryOutcome outcome = RunTrajectory(run, sink);
    // An abandoned trajectory is not added to the tally's done count, so one here would make the
    // totals below disagree.
    ASSERT_NE(outcome, TrajectoryOutcome::kAbandoned);
    backscattered += outcome == TrajectoryOutcome::kBackscattered;
    ++ended;
  }
  EXPECT_EQ(run.tally.done, ended);
  EXPECT_EQ(run.tally.bse, backscattered);
  int energy = 0, spatial = 0;
  for (int n : run.tally.energy_bins) energy += n;
  for (int n : run.tally.pos_bins) spatial += n;
  for (int n : run.tally.neg_bins) spatial += n;
  EXPECT_EQ(energy, run.tally.bse);
  // Each backscattered electron has an energy bin, but it may miss the position bins of both
  // sides, hence at most and not equal.
  EXPECT_LE(spatial, run.tally.bse);
  EXPECT_EQ(run.tally.neg_bins[0], 0);
  EXPECT_GT(run.tally.bse, 0);
}

TEST(Trajectory, UntiltedFirstFlightGoesStraightDownFromTheBeam) {
  LayerRun run = StartedRun(ParameterStore{}, 7);
  RecordingSink sink;
  RunTrajectories(run, sink, 50);
  const Segment& first = sink.recorded.front();
  EXPECT_EQ(first.x1, run.geometry.x_beam);
  EXPECT_EQ(first.x2, run.geometry.x_beam);
  EXPECT_EQ(first.y1, run.geometry.y_surface);
  EXPECT_EQ(first.red, 255);
}

TEST(Trajectory, TiltedFirstFlightLeansAcrossThePlot) {
  ParameterStore params;
  params.run.t_text.Reset("60");
  LayerRun run = StartedRun(params, 7);
  RecordingSink sink;
  RunTrajectories(run, sink, 1);
  const Segment& first = sink.recorded.front();
  EXPECT_GE(first.x2, first.x1);
  EXPECT_GT(first.y2, first.y1);
}

// One trajectory only: the next one starts again at the beam, which would break the chain of end
// points.
TEST(Trajectory, SegmentsAreContinuous) {
  LayerRun run = StartedRun(ParameterStore{}, 55);
  RecordingSink sink;
  RunTrajectories(run, sink, 1);
  for (std::size_t i = 1; i < sink.recorded.size(); ++i) {
    EXPECT_EQ(sink.recorded[i].x1, sink.recorded[i - 1].x2) << i;
    EXPECT_EQ(sink.recorded[i].y1, sink.recorded[i - 1].y2) << i;
  }
}

// Both boundaries count as outside: in a layer 100 thick, a depth of 0 goes up and 100 goes down,
// while 1e-9 and 99.999 stay inside.
TEST(Trajectory, StepEndingOnABoundaryCrossesIt) {
  EXPECT_EQ(ClassifyStepEnd(0, 100), StepEnd::kUp);
  EXPECT_EQ(ClassifyStepEnd(-5, 100), StepEnd::kUp);
  EXPECT_EQ(ClassifyStepEnd(100, 100), StepEnd::kDown);
  EXPECT_EQ(ClassifyStepEnd(150, 100), StepEnd::kDown);
  EXPECT_EQ(ClassifyStepEnd(1e-9, 100), StepEnd::kInside);
  EXPECT_EQ(ClassifyStepEnd(99.999, 100), StepEnd::kInside);
}

TEST(Trajectory, AbandonedAtTheFirstOutOfPlotSegmentAndNotCounted) {
  // A plot so narrow that trajectories soon leave it sideways.
  LayerRun run = StartedRun(ParameterStore{}, 3, 60, 600);
  CountingSink sink;
  sink.answer = OutOfPlotAnswer::kAbandon;
  bool abandoned = false;
  for (int i = 0; i < 50 && !abandoned; ++i) {
    // Taken before the call, so the count can be compared if this very trajectory is abandoned.
    const int done = run.tally.done;
    abandoned = RunTrajectory(run, sink) == TrajectoryOutcome::kAbandoned;
    if (abandoned) {
      EXPECT_EQ(run.tally.done, done);
    }
  }
  EXPECT_TRUE(abandoned);

  // Same seed, plot and abandoning sink as above, so the cleared scale_check is the only thing
  // that keeps these trajectories from being abandoned.
  LayerRun unchecked = StartedRun(ParameterStore{}, 3, 60, 600);
  unchecked.scale_check = false;
  for (int i = 0; i < 50; ++i) ASSERT_NE(RunTrajectory(unchecked, sink), TrajectoryOutcome::kAbandoned);
}

TEST(Trajectory, SubstrateThinnerThanTheFirstFlightTransmits) {
  // Thin carbon on thin carbon at 500 kV: the mean free path is far longer
  // than the specimen, so nearly every electron flies straight through.
  ParameterStore params = testing::BulkSpecimen(simcore::testing::kCarbon, "500");
  // Still a text here; StartedRun converts it to the film's thickness.
  params.layers[0].t_text.Reset("1");
  LayerRun run = StartedRun(params, 11);
  // Replaces the automatic substrate depth that StartedRun worked out, so it must come after that
  // call. Film and substrate are then 1 thick each, 2 in total.
  run.thick[1] = 1;
  CountingSink sink;
  int transmitted = 0;
  for (int i = 0; i < 100; ++i) transmitted += RunTrajectory(run, sink) == TrajectoryOutcome::kTransmitted;
  EXPECT_GT(transmitted, 95);
  EXPECT_EQ(run.tally.done, 100);
}

}  // namespace
}  // namespace layermc
