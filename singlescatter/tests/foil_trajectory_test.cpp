/*
 * Follows single trajectories through RunSingleScatteringTrajectory and compares the segments
 * drawn, the outcome returned and the tallies left in the FoilRun. The run also holds the random
 * state, so successive calls continue one sequence and their order matters. StartedRun switches
 * the scale check off; the last test switches it on again to have a trajectory abandoned at the
 * edge of the plot.
 */
#include "singlescatter/engine/foil_trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "physics/round_half_up.h"
#include "simcore/angles.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using testing::CountingSink;
using testing::RecordingSink;
using testing::RunTrajectories;
using testing::Specimen;
using testing::StartedRun;

// Adds up in int whatever the bins hold; the tests below sum at most 1000 counts.
int Sum(const auto& bins) { return std::accumulate(bins.begin(), bins.end(), 0); }

TEST(FoilTrajectory, SameSeedGivesTheSameSegmentsAndTallies) {
  for (const Specimen& specimen : {Specimen{}, Specimen{.eo = "20", .bulk = true}}) {
    // The third run differs only in its seed.
    FoilRun a = StartedRun(specimen, 1234), b = StartedRun(specimen, 1234), other = StartedRun(specimen, 1235);
    RecordingSink sa, sb, so;
    RunTrajectories(a, sa, 300);
    RunTrajectories(b, sb, 300);
    RunTrajectories(other, so, 300);
    EXPECT_EQ(sa.recorded, sb.recorded) << "bulk " << specimen.bulk;
    EXPECT_EQ(a.tally.bse, b.tally.bse);
    EXPECT_EQ(a.tally.pos_bins, b.tally.pos_bins);
    EXPECT_EQ(a.tally.neg_bins, b.tally.neg_bins);
    EXPECT_EQ(a.tally.energy_bins, b.tally.energy_bins);
    EXPECT_EQ(a.tally.transmitted_bins, b.tally.transmitted_bins);
    // Without this, a generator that ignored its seed would pass all the comparisons above.
    EXPECT_NE(sa.recorded, so.recorded);
  }
}

// Every trajectory ends once, on the row its end calls for, and the tallies
// and the polls account for every one of them.
TEST(FoilTrajectory, EndsAndTalliesAddUp) {
  const Specimen kSpecimens[] = {
      {},                                                        // the defaults: mostly transmitted
      {.eo = "10", .thickness = "3000", .tilt = "30"},           // thick: many absorbed
      {.eo = "15", .element = simcore::testing::kCopper, .bulk = true},
  };
  for (const Specimen& specimen : kSpecimens) {
    FoilRun run = StartedRun(specimen, 4321);
    const FoilPlotGeometry& g = run.geometry;
    RecordingSink sink;
    int backscattered = 0, absorbed = 0, transmitted = 0, crossed = 0;
    for (int i = 0; i < 1000; ++i) {
      // Starts a new record, so that front() is the first flight and back() the end of this
      // trajectory alone. The counts of segments and polls run on over all 1000.
      sink.EndTrajectory();
      const TrajectoryOutcome outcome = RunSingleScatteringTrajectory(run, sink);
      const Segment& last = sink.recorded.back();
      const std::string what = "thickness " + std::string(specimen.thickness) + ", trajectory " + std::to_string(i);
      switch (outcome) {
        case TrajectoryOutcome::kBackscattered:
          ++backscattered;
          // An escaping electron is drawn to 2 pixels beyond the face it leaves by: above the
          // surface here, below the bottom when transmitted. An absorbed one ends between those
          // rows.
          EXPECT_EQ(last.y2, g.y_surface - 2) << what;
          break;
        case TrajectoryOutcome::kTransmitted:
          ++transmitted;
          // One segment that ends below the bottom is a first flight straight through the foil,
          // without a collision.
          crossed += sink.recorded.size() == 1;
          EXPECT_EQ(last.y2, g.y_bottom + 2) << what;
          break;
        case TrajectoryOutcome::kAbsorbed:
          ++absorbed;
          EXPECT_GT(last.y2, g.y_surface - 2) << what;
          EXPECT_LE(last.y2, g.y_bottom) << what;
          break;
        case TrajectoryOutcome::kAbandoned: FAIL() << what;
      }
      // Each segment must start at the column where the one before it ended, or the drawn path
      // would have gaps.
      for (std::size_t k = 1; k < sink.recorded.size(); ++k)
        ASSERT_EQ(sink.recorded[k].x1, sink.recorded[k - 1].x2) << what << ", segment " << k;
    }
    const std::string what = "thickness " + std::string(specimen.thickness) + (specimen.bulk ? " bulk" : "");
    EXPECT_EQ(run.tally.done, 1000) << what;
    EXPECT_EQ(run.tally.bse, backscattered) << what;
    EXPECT_EQ(Sum(run.tally.energy_bins), backscattered) << what;
    // Every backscattered electron has an energy bin, but the position bins end at 100 on either
    // side, so far exits are missing from them.
    EXPECT_LE(Sum(run.tally.pos_bins) + Sum(run.tally.neg_bins), backscattered) << what;
    // An exit in the middle bin counts on the positive side only, which keeps it from being
    // counted twice.
    EXPECT_EQ(run.tally.neg_bins[0], 0) << what;
    // one poll at the start of every collision step, none in a first flight
    EXPECT_EQ(sink.polls, sink.segments - 1000) << what;
    if (specimen.bulk) {
      EXPECT_EQ(Sum(run.tally.transmitted_bins), 0) << what;
    } else {
      EXPECT_LE(Sum(run.tally.transmitted_bins), transmitted) << what;
      // A lower bound only, as electrons that did scatter can also leave close enough to the axis
      // for bin 0.
      EXPECT_GE(run.tally.transmitted_bins[0], crossed) << what;
      // The array has an entry 100, but binning stops at 99.
      EXPECT_EQ(run.tally.transmitted_bins[100], 0) << what;
    }
    EXPECT_GT(backscattered, 0) << what;
    EXPECT_GT(absorbed + transmitted, 0) << what;
  }
}

TEST(FoilTrajectory, TiltedFirstFlightMovesTheColumnTheBackscatterBinsCountFrom) {
  // At 60 degrees the first flight ends trunc(zs scale_y tan 60) columns right
  // of the beam; an exit at column x is binned RoundHalfUp((x - that column)
  // x 80 / (width - 40)).
  FoilRun run = StartedRun({.eo = "10", .element = simcore::testing::kGold, .tilt = "60", .bulk = true}, 99);
  const FoilPlotGeometry& g = run.geometry;
  RecordingSink sink;
  int checked = 0, shifted = 0;
  for (int i = 0; i < 300; ++i) {
    sink.EndTrajectory();
    // Copied before the call, so that the rise of a single bin by one can be put down to this
    // trajectory.
    const FoilTally before = run.tally;
    // the entry the first flight will read (a refill may have renewed the table)
    const double u = mcphysics::RandomTable::Uniform(run.random.Entry(run.random.first_cursor));
    // Repeats the engine's own draw: the free path is -lambda ln(u), and cos_t turns it into a
    // depth. It must be read before the trajectory runs, which moves the cursor on.
    const double zs = -mcphysics::MeanFreePath(run.e0, run.material) * std::log(u) * run.cos_t;
    const TrajectoryOutcome outcome = RunSingleScatteringTrajectory(run, sink);
    const Segment& first = sink.recorded.front();
    // A flight 10 pixels deep goes 10 x tan 60 = 17.3 pixels sideways, so the origin lies 17
    // columns right of the beam.
    const int x_origin =
        g.x_beam + static_cast<int>(std::trunc(zs * g.scale_y * std::tan(simcore::DegreesToRadians(60))));
    ASSERT_EQ(first.x1, g.x_beam) << i;
    ASSERT_EQ(first.y1, g.y_surface) << i;
    ASSERT_EQ(first.x2, x_origin) << i;
    ASSERT_EQ(first.y2, g.y_surface + static_cast<int>(std::floor(zs * g.scale_y))) << i;
    ASSERT_EQ(first.red, 255) << i;
    shifted += x_origin != g.x_beam;
    if (outcome != TrajectoryOutcome::kBackscattered) continue;
    // With a width of 640 a column is 80 / 600 of a bin: an exit 30 columns right of the origin
    // falls in bin 4, one 30 columns left in bin -4, kept as neg_bins[4].
    const int bin = static_cast<int>(
        mcphysics::RoundHalfUp(static_cast<double>(sink.recorded.back().x2 - x_origin) * 80 / (g.width - 40)));
    if (bin >= 0 && bin <= 100) {
      EXPECT_EQ(run.tally.pos_bins[bin], before.pos_bins[bin] + 1) << "trajectory " << i << ", bin " << bin;
      ++checked;
    } else if (bin < 0 && bin >= -100) {
      EXPECT_EQ(run.tally.neg_bins[-bin], before.neg_bins[-bin] + 1) << "trajectory " << i << ", bin " << bin;
      ++checked;
    }
  }
  // Both counts keep the test from passing on nothing: enough exits must have been binned, and
  // enough first flights must have moved the origin away from the beam.
  EXPECT_GT(checked, 100);
  EXPECT_GT(shifted, 100);
}

TEST(FoilTrajectory, FirstFlightsAcrossAVeryThinFoilLandInBinZero) {
  // A full run of 100000 through 1 angstrom: bin 0 passes the 16-bit range.
  FoilRun run = StartedRun({.thickness = "1"}, 5);
  CountingSink sink;
  RunTrajectories(run, sink, 100000);
  // Leaves room for the few electrons that collide even in 1 angstrom.
  EXPECT_GT(run.tally.transmitted_bins[0], 99000);
  // Bin 0 alone passes the threshold of at most 90000, and its index times bin_t is 0.
  EXPECT_EQ(ComputeBroadening(run.tally, 100000, run.bin_t), 0);
}

TEST(FoilTrajectory, ThickFoilNeverPassesTheThresholdAndGivesHundredBins) {
  // 20000 A of aluminium at 10 kV stops every electron that is not backscattered.
  FoilRun run = StartedRun({.thickness = "20000"}, 5);
  CountingSink sink;
  RunTrajectories(run, sink, 300);
  // No electron is transmitted, so the running sum stays at zero and the result is the full 100
  // bins, rounded half up.
  EXPECT_EQ(ComputeBroadening(run.tally, 300, run.bin_t),
            static_cast<std::int64_t>(mcphysics::RoundHalfUp(100 * run.bin_t)));
}

TEST(FoilTrajectory, OutOfPlotColumnsForBothModesRowsForBulkOnly) {
  FoilRun run = StartedRun({}, 1);  // 640 x 480, y_bottom 312
  struct Case {
    int x2, y2;
    bool bulk, outside;
  };
  // At a width of 640 the columns 10 to 630 count as inside. For bulk the last row inside is 302,
  // 10 above the bottom at 312.
  constexpr Case kCases[] = {
      {630, 200, false, false}, {631, 200, false, true}, {10, 200, false, false}, {9, 200, false, true},
      {320, 303, false, false}, {320, 2000, false, false},  // a foil's rows are never out of the plot
      {320, 302, true, false},  {320, 303, true, true},     {631, 100, true, true},
  };
  for (const Case& c : kCases) {
    // Only the flag changes; both modes are judged on the same foil geometry, so the rows differ
    // by mode alone.
    run.bulk_mode = c.bulk;
    EXPECT_EQ(OutsidePlot(run, c.x2, c.y2), c.outside) << c.x2 << "," << c.y2 << (c.bulk ? " bulk" : " foil");
  }
}

TEST(FoilTrajectory, AbandonedAtAnOutOfPlotSegmentAndNotCounted) {
  // A plot so narrow that trajectories soon leave it sideways.
  FoilRun run = StartedRun({.thickness = "3000"}, 3, 60, 600);
  // StartedRun leaves this off, and the sink's answer matters only while it is on.
  run.scale_check = true;
  CountingSink sink;
  sink.answer = OutOfPlotAnswer::kAbandon;
  bool abandoned = false;
  for (int i = 0; i < 200 && !abandoned; ++i) {
    const int done = run.tally.done;
    abandoned = RunSingleScatteringTrajectory(run, sink) == TrajectoryOutcome::kAbandoned;
    if (abandoned) {
      // The count must stay as it was before the call, or a restarted or stopped run would include
      // an unfinished trajectory.
      EXPECT_EQ(run.tally.done, done);
    }
  }
  // Fails if none of the 200 trajectories was abandoned, in which case the check in the loop never
  // ran.
  EXPECT_TRUE(abandoned);
}

}  // namespace
}  // namespace foilmc
