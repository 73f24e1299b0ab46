/*
 * Checks the two tracers directly, below the run loop: TracePrimaryInGas follows one primary and
 * returns true when it reaches the specimen, and TraceSpecimen then carries it on from the energy
 * in `run.handover`. Both work on the tallies and random numbers of the same run, so results
 * depend on the order of calls as well as on the seed. Some tests compare exact segments, others
 * compare counts with an expected probability or with each other.
 */
#include "gaspath/engine/gas_tracers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "gaspath/tests/gas_test_runs.h"

namespace vapormc {
namespace {

using testing::Conditions;
using testing::CountingSink;
using testing::PreparedRun;
using testing::RecordingSink;
using testing::RunPrimary;

long Sum(const auto& bins) { return std::accumulate(bins.begin(), bins.end(), 0L); }

TEST(GasTracers, SameSeedGivesTheSameSegmentsAndTallies) {
  GasRun a = PreparedRun(GasParameterStore{}, 1234);
  GasRun b = PreparedRun(GasParameterStore{}, 1234);
  GasRun other = PreparedRun(GasParameterStore{}, 1235);
  RecordingSink sa, sb, so;
  for (int i = 0; i < 199; ++i) {
    RunPrimary(a, sa);
    RunPrimary(b, sb);
    RunPrimary(other, so);
  }
  // Over 50 segments a primary on average, so the comparisons below can't pass on nearly empty
  // recordings.
  ASSERT_GT(sa.recorded.size(), 10000u);
  EXPECT_EQ(sa.recorded, sb.recorded);
  EXPECT_EQ(a.tally.profile_coarse, b.tally.profile_coarse);
  EXPECT_EQ(a.tally.profile_fine, b.tally.profile_fine);
  EXPECT_EQ(a.tally.pos_bins, b.tally.pos_bins);
  EXPECT_EQ(a.tally.neg_bins, b.tally.neg_bins);
  EXPECT_EQ(a.tally.energy_bins, b.tally.energy_bins);
  EXPECT_NE(sa.recorded, so.recorded);
}

TEST(GasTracers, EveryPrimaryIsCountedOnceAndItsSegmentsJoinUp) {
  struct Case {
    const char *eo, *p, *l;
  };
  constexpr Case kCases[] = {
      {"10", "2", "20"},   // the defaults: a few gas collisions each
      {"30", "10", "5"},   // a dense gas
      {"2", "0.5", "50"},  // a slow beam: E0 up to 5 ends at 0.05 keV in the gas
  };
  for (const Case& c : kCases) {
    GasRun run = PreparedRun(Conditions(c.eo, c.p, c.l), 99);
    RecordingSink sink;
    int arrivals = 0;
    for (int i = 0; i < 300; ++i) {
      sink.recorded.clear();
      // The same steps as RunPrimary, written out because the test needs the tracer's return
      // value. The BSE count is compared before and after, so a primary that sends none back books
      // nothing.
      const std::int32_t before = run.tally.bse_at_aperture;
      if (TracePrimaryInGas(run, sink)) {
        ++arrivals;
        TraceSpecimen(run, sink, run.handover.e);
      }
      if (run.tally.bse_at_aperture != before) BookBseIntoHistograms(run.tally);
      ASSERT_EQ(run.tally.done, i + 1) << c.eo << " kV, primary " << i;
      const Segment& first = sink.recorded.front();
      EXPECT_EQ(first.x1, run.geometry.x_beam);
      EXPECT_EQ(first.y1, run.geometry.y_aperture);
      EXPECT_EQ(first.red, 255);
      // Starts at 1 because segment 0 has no predecessor. The check also spans the handover, where
      // the first specimen segment has to begin at the point where the gas path ended.
      for (std::size_t k = 1; k < sink.recorded.size(); ++k) {
        const Segment& s = sink.recorded[k];
        ASSERT_EQ(s.x1, sink.recorded[k - 1].x2) << c.eo << " kV, primary " << i << " segment " << k;
        ASSERT_EQ(s.y1, sink.recorded[k - 1].y2) << c.eo << " kV, primary " << i << " segment " << k;
        ASSERT_TRUE(s.red >= 0 && s.red <= 255) << s.red;
      }
    }
    EXPECT_LE(run.tally.bse_at_aperture, arrivals) << c.eo << " kV";
    EXPECT_EQ(Sum(run.tally.energy_bins), run.tally.bse_at_aperture) << c.eo << " kV";
    // At most, not equal: a BSE may land outside the position bins, while the energy bins above
    // must account for each one.
    EXPECT_LE(Sum(run.tally.pos_bins) + Sum(run.tally.neg_bins), run.tally.bse_at_aperture) << c.eo << " kV";
    EXPECT_LE(Sum(run.tally.profile_coarse), arrivals) << c.eo << " kV";
    // The marker belongs to the first arrival of a run; later arrivals don't draw another.
    EXPECT_EQ(sink.markers, arrivals > 0 ? 1 : 0) << c.eo << " kV";
  }
}

TEST(GasTracers, NearlyEveryPrimaryCrossesThinGasUnscattered) {
  // 0.02 Torr over 1 mm: the mean free path at 10 kV is about 625 mm.
  GasRun run = PreparedRun(Conditions("10", "0.02", "1"), 5);
  RecordingSink sink;
  constexpr int kPrimaries = 300;
  for (int i = 0; i < kPrimaries; ++i) RunPrimary(run, sink);
  // With L / lambda at 1/625, about 0.5 of the 300 primaries should scatter; three are allowed.
  EXPECT_GE(run.tally.profile_coarse[0], kPrimaries - 3);
  EXPECT_GE(run.tally.profile_fine[0], kPrimaries - 3);
  const GasPlotGeometry& g = run.geometry;
  EXPECT_EQ(sink.recorded.front(), (Segment{g.x_beam, g.y_aperture, g.x_beam, g.y_specimen + 2, 255}));
}

TEST(GasTracers, UnscatteredShareFollowsTheMeanFreePath) {
  // A primary crosses without a collision with probability exp(-L / lambda(E0));
  // such a primary draws a single segment. Four standard deviations.
  struct Case {
    const char *eo, *p, *l;
  };
  constexpr Case kCases[] = {{"10", "2", "20"}, {"10", "0.5", "20"}, {"30", "5", "2"}, {"1", "0.05", "10"}};
  constexpr int kPrimaries = 20000;
  for (const Case& c : kCases) {
    GasRun run = PreparedRun(Conditions(c.eo, c.p, c.l), 2024);
    CountingSink sink;
    int unscattered = 0;
    for (int i = 0; i < kPrimaries; ++i) {
      const long before = sink.segments;
      TracePrimaryInGas(run, sink);
      // The bool adds 1 when this primary drew exactly one segment. TraceSpecimen is left out, so
      // its segments can't blur the count.
      unscattered += sink.segments - before == 1;
    }
    const GasRunConstants& k = run.constants;
    const double p = std::exp(-k.l_a / GasMeanFreePath(k.e0, k.kel, k));
    // Standard deviation of a binomial count. At p = 0.5 it is sqrt(20000 * 0.25), about 71, which
    // gives a tolerance of about 284.
    const double sigma = std::sqrt(kPrimaries * p * (1 - p));
    EXPECT_NEAR(unscattered, kPrimaries * p, 4 * sigma + 1) << c.eo << " kV " << c.p << " Torr " << c.l << " mm";
    // At least, not equal: a scattered primary can still land in the first bin.
    EXPECT_GE(run.tally.profile_fine[0], unscattered) << c.eo << " kV " << c.p << " Torr " << c.l << " mm";
  }
}

TEST(GasTracers, BeamProfileCountsPastSixteenBits) {
  GasRun run = PreparedRun(Conditions("10", "0.02", "1"), 8);
  CountingSink sink;
  // About 69,900 of these should cross unscattered, so the first bin passes 65535, where a 16-bit
  // counter would have wrapped.
  for (int i = 0; i < 70000; ++i) TracePrimaryInGas(run, sink);
  EXPECT_EQ(run.tally.done, 70000);
  EXPECT_GT(run.tally.profile_coarse[0], 65535);
  EXPECT_GT(run.tally.profile_fine[0], 65535);
}

TEST(GasTracers, EscapeIsPolledOncePerGasCollisionOfThePrimary) {
  GasRun run = PreparedRun(GasParameterStore{}, 31);
  CountingSink sink;
  constexpr int kPrimaries = 500;
  long unscattered = 0;
  for (int i = 0; i < kPrimaries; ++i) {
    const long before = sink.segments;
    TracePrimaryInGas(run, sink);
    unscattered += sink.segments - before == 1;
  }
  // Each scattered primary draws its first flight and one segment per collision.
  EXPECT_EQ(sink.polls, sink.segments - kPrimaries);
  // Both kinds of primary have to occur, or the equality above would be tested on one of them
  // alone.
  EXPECT_GT(unscattered, 0);
  EXPECT_GT(sink.polls, 2 * kPrimaries);
}

TEST(GasTracers, SpecimenReadsARefilledTableAdvancingBeforeItReads) {
  // A primary that crosses the gas unscattered read entry 0 of the table of
  // the run's seed. The specimen refills from seed + 1, advances first_cursor
  // to 2 and reads there, then takes its first collision triple from entry 1.
  constexpr std::uint16_t kSeed = 4242;
  GasRun run = PreparedRun(Conditions("10", "0.02", "1"), kSeed);
  mcphysics::RandomTable table;
  table.Init(kSeed);
  const GasRunConstants& c = run.constants;
  // Makes sure this seed suits the test: the flight drawn from entry 0 must be longer than the gas
  // path, or the primary scatters and the entries used below no longer fit.
  ASSERT_GT(-GasMeanFreePath(10, c.kel, c) * std::log(mcphysics::RandomTable::Uniform(table.Entry(0))), c.l_a);
  table.Fill(kSeed + 1);

  RecordingSink sink;
  ASSERT_TRUE(TracePrimaryInGas(run, sink));
  TraceSpecimen(run, sink, run.handover.e);
  ASSERT_GE(sink.recorded.size(), 3u);

  const mcphysics::MaterialConstants& m = c.specimen;
  // The depth comes to about 11,900 at 10 keV and the picture gives it 138 rows, hence about
  // 0.0116 rows per unit of depth.
  const double depth = 700 * std::pow(10.0, 1.66) / 2.69;
  const double scale_b = 138 / depth;
  ASSERT_EQ(sink.markers, 1);
  EXPECT_DOUBLE_EQ(sink.marker_scale, scale_b);
  const double z1 = -mcphysics::MeanFreePath(10, m) * std::log(mcphysics::RandomTable::Uniform(table.Entry(2)));
  const GasPlotGeometry& g = run.geometry;
  const int row1 = g.y_bulk_top + static_cast<int>(std::floor(z1 * scale_b));
  EXPECT_EQ(sink.recorded[1], (Segment{g.x_beam, g.y_bulk_top, g.x_beam, row1, 255}));

  const mcphysics::UniformTriple r = mcphysics::RandomTable::TripleFromEntry(table.Entry(1));
  const double s = -mcphysics::MeanFreePath(10, m) * std::log(r.r1);
  const mcphysics::Direction d = mcphysics::TurnDirection(
      {0, 0, 1}, mcphysics::ScreenedScatteringAngle(m.alpha0, 10, m.beta, r.r2), mcphysics::Azimuth(r.r3));
  const double zn = z1 + s * d.cz;
  // With zn at or below 0 the electron leaves through the surface, and the segment ends at
  // y_specimen, not at a row scaled from zn.
  const int row2 = zn <= 0 ? g.y_specimen : g.y_bulk_top + static_cast<int>(std::floor(zn * scale_b));
  EXPECT_EQ(sink.recorded[2].x2, g.x_beam + static_cast<int>(std::floor(s * d.cy * scale_b)));
  EXPECT_EQ(sink.recorded[2].y2, row2);
}

TEST(GasTracers, SlowBeamInDenseGasEndsInTheGas) {
  // 0.5 kV over 200 mm at 20 Torr: no primary reaches the specimen, each is
  // followed down to 0.05 keV.
  GasRun run = PreparedRun(Conditions("0.5", "20", "200"), 3);
  CountingSink sink;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(TracePrimaryInGas(run, sink)) << i;
  EXPECT_EQ(run.tally.done, 20);
  EXPECT_EQ(Sum(run.tally.profile_coarse), 0);
  // One poll per gas collision, so this asks for over 100 collisions a primary on average.
  EXPECT_GT(sink.polls, 20 * 100);
}

}  // namespace
}  // namespace vapormc
