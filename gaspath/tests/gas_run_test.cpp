/*
 * Covers what happens around the transport of a primary: the layout on the screen, the reset and
 * scale when a run is prepared, and the booking of an electron that comes back to the aperture.
 * Booking takes two calls in order, ReachAperture to compute the bins and BookBseIntoHistograms to
 * count them.
 */
#include "gaspath/engine/gas_run.h"

#include <gtest/gtest.h>

#include "gaspath/tests/gas_test_runs.h"

namespace vapormc {
namespace {

// The aperture row is 15 % of 480. The gas column then has 330 - 72 = 258 rows for a path of 20e7
// angstrom, which gives the scale.
TEST(GasRun, DefaultLayoutOn640x480) {
  const GasPlotGeometry g = ComputeGasPlotGeometry(640, 480, 20e7);
  EXPECT_EQ(g.x_beam, 320);
  EXPECT_EQ(g.y_aperture, 72);
  EXPECT_EQ(g.y_specimen, 330);
  EXPECT_DOUBLE_EQ(g.scale_gas, 258 / 20e7);
  EXPECT_EQ(g.y_bulk_top, 332);
  EXPECT_EQ(g.y_bulk_bottom, 470);
  EXPECT_EQ(g.y_bulk_bottom - g.y_bulk_top, kSpecimenRegionRows);
}

TEST(GasRun, PrepareStartsTheCursorsAt0And1AndRewritesTheGasTexts) {
  GasParameterStore params;
  params.gas.zg = 7.123456789;
  params.gas.rho_gl = 1.25;
  GasRun run;
  // Leftovers of an earlier run, to show that preparing clears them.
  run.tally.done = 5;
  run.marker_drawn = true;
  PrepareGasRun(run, params, GasRunMemory{}, 640, 480, 777);
  EXPECT_EQ(run.random.Seed(), 777);
  EXPECT_EQ(run.random.first_cursor, 0);
  EXPECT_EQ(run.random.collision_cursor, 1);
  EXPECT_EQ(run.tally.done, 0);
  EXPECT_FALSE(run.marker_drawn);
  EXPECT_FALSE(run.fixed_bulk_depth);
  // The parameters are changed too: the texts are rewritten from the numbers with at most six
  // decimals, and 1.25 gets no trailing zeros.
  EXPECT_EQ(params.gas.zg_text.text.View(), "7.123457");
  EXPECT_EQ(params.gas.rho_gl_text.text.View(), "1.25");
  EXPECT_EQ(run.constants.l_a, 20e7);
}

TEST(GasRun, SameScaleKeepsThePreviousPathAndDepthWhenTheZoomIsUnchanged) {
  struct Case {
    bool same_scale;
    double previous_f;
    double l_a;
    bool fixed_depth;
  };
  // The path is kept whenever the same scale is asked for, but the depth only if the zoom also
  // matches the default of 1. The third row keeps 35e7 and still has no fixed depth.
  constexpr Case kCases[] = {
      {false, 1.0, 20e7, false},
      {true, 1.0, 35e7, true},
      {true, 2.0, 35e7, false},  // a changed zoom computes the depth afresh
  };
  for (const Case& c : kCases) {
    GasParameterStore params;
    const GasRunMemory memory{{12, 4321, c.same_scale}, 35e7, c.previous_f, false};
    GasRun run;
    PrepareGasRun(run, params, memory, 640, 480, 1);
    EXPECT_EQ(run.constants.l_a, c.l_a) << "same scale " << c.same_scale << " F " << c.previous_f;
    // The scale must follow the path in use, not the 20 mm in the parameters.
    EXPECT_DOUBLE_EQ(run.geometry.scale_gas, 258 / c.l_a) << "same scale " << c.same_scale;
    EXPECT_EQ(run.fixed_bulk_depth.has_value(), c.fixed_depth)
        << "same scale " << c.same_scale << " F " << c.previous_f;
    if (c.fixed_depth) {
      EXPECT_EQ(*run.fixed_bulk_depth, 4321);
    }
  }
}

// A bin is 600 / 80 = 7.5 pixels wide and positions are rounded to the nearest bin, so x_a = 324
// is 4 / 7.5 = 0.53 and gives bin 1. The energy bin is 40 less the rounded 40 E / E0: 9.85 of 10
// keV gives 40 - 39 = 1.
TEST(GasRun, BseAtTheApertureIsBinnedAndBooked) {
  // 640 pixels wide: 80 bins over the 600 pixels between the margins.
  struct Case {
    int x_a;
    double e;
    int position_bin, energy_bin;
    int pos_index, neg_index;  // histogram element increased, -1 for none
  };
  constexpr Case kCases[] = {
      // energy bin 0 is the primary energy, 40 zero energy
      {320, 10, 0, 0, 0, -1},
      {323, 9.9, 0, 0, 0, -1},        // 0.4 bins; 40 E / E0 = 39.6 rounds to 40
      {324, 9.85, 1, 1, 1, -1},       // 0.53 bins; 39.4 rounds to 39
      {316, 5, -1, 20, -1, 1},        // -0.53 bins
      {1070, 0.1, 100, 40, 100, -1},  // 100 bins exactly
      {1078, 0.1, 101, 40, -1, -1},   // beyond +100: dropped from the histogram
      {-430, 0.1, -100, 40, -1, 100},
      {-438, 0.1, -101, 40, -1, -1},
  };
  for (const Case& c : kCases) {
    const GasPlotGeometry g = ComputeGasPlotGeometry(640, 480, 20e7);
    GasTally tally;
    ReachAperture(tally, g, 10, c.x_a, c.e);
    // An electron beyond the last position bin still counts here and in the energy histogram; only
    // the position histograms drop it.
    EXPECT_EQ(tally.bse_at_aperture, 1) << "x_a " << c.x_a;
    EXPECT_EQ(tally.last_position_bin, c.position_bin) << "x_a " << c.x_a;
    EXPECT_EQ(tally.last_energy_bin, c.energy_bin) << "x_a " << c.x_a;
    BookBseIntoHistograms(tally);
    // Comparing whole histograms with a fresh tally also catches a count in the wrong bin or on
    // the wrong side.
    GasTally expected;
    if (c.pos_index >= 0) expected.pos_bins[c.pos_index] = 1;
    if (c.neg_index >= 0) expected.neg_bins[c.neg_index] = 1;
    EXPECT_EQ(tally.pos_bins, expected.pos_bins) << "x_a " << c.x_a;
    EXPECT_EQ(tally.neg_bins, expected.neg_bins) << "x_a " << c.x_a;
    EXPECT_EQ(tally.energy_bins[c.energy_bin], 1) << "x_a " << c.x_a;
  }
}

}  // namespace
}  // namespace vapormc
