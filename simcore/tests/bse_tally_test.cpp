/*
 * Pins down how a backscattered electron's exit column and energy turn into histogram bins.
 * Columns are scaled from the beam column and rounded to signed bins, energies count down from the
 * primary energy, and TallyBackscatter uses both. Pixel arithmetic clamps at plus or minus
 * 1000000000, so extreme exits still give a defined integer.
 */
#include "simcore/bse_tally.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simcore/saturated_int.h"

namespace simcore {
namespace {

TEST(BseTally, SpatialBinsOfSurfaceExits) {
  // The scaled offset rounds to the nearest bin on either side: 323 gives 3 x 0.1333 = 0.4, bin 0,
  // while 324 gives 0.533, bin 1.
  constexpr BinFrame kFrame{320, 640};
  struct Case {
    int x_exit, bin;
  };
  // 80 bins over the 600 pixels between the margins: 0.1333 bins per pixel
  constexpr Case kCases[] = {{320, 0}, {323, 0}, {324, 1}, {316, -1}, {317, 0}, {620, 40}, {20, -40},
                             {1070, 100}, {1074, 101}, {-430, -100}, {-434, -101}};
  for (const Case& c : kCases) EXPECT_EQ(SpatialBin(c.x_exit, kFrame), c.bin) << "x " << c.x_exit;
}

TEST(BseTally, PixelsAndBinsFarOutsideThePlotSaturate) {
  struct Case {
    double v;
    int pixel;
  };
  // NaN has no order, so it needs a defined result of its own: the lower limit.
  const Case kCases[] = {{0, 0}, {-5, -5}, {1e15, 1000000000}, {-1e15, -1000000000}, {std::nan(""), -1000000000}};
  for (const Case& c : kCases) EXPECT_EQ(SaturatedInt(c.v), c.pixel) << c.v;
  // A pixel moved by a floored offset, in integers, as in doubles.
  const double kOffsets[] = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.999999, -2.000001, 1e9 - 0.5, -1e9 + 0.5,
                             1e9 + 1, -1e9 - 1, 9.99e9, -9.99e9, 1e10, -1e10, 1e300, -1e300,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::nan(""), std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min()};
  // The extreme int columns would overflow in a plain int addition. Flooring differs from
  // truncation below zero: 320 with offset -0.5 gives 319.
  for (const int x0 : {0, 320, -7, 1000000000, -1000000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
    for (const double offset : kOffsets)
      EXPECT_EQ(SaturatedPixelPlusFloor(x0, offset), SaturatedInt(x0 + FloorOf(offset))) << x0 << " + " << offset;
  // A plot no wider than its margins: every exit off the beam column is far outside the bins.
  EXPECT_EQ(SpatialBin(25, {20, 40}), 1000000000);
  // A plot narrower than its margins has a negative scale: 80 / (30 - 40) = -8, and -5 x -8 = 40.
  EXPECT_EQ(SpatialBin(15, {20, 30}), 40);
}

TEST(BseTally, BinsBeyondAHundredCountOnlyAsBackscattered) {
  constexpr BinFrame kFrame{320, 640};
  BseTally tally;
  // Column 2000 lies 1680 x 0.1333 = 224 bins out, so only the counters and the energy bin take
  // it.
  TallyBackscatter(tally, kFrame, 15, 2000, 15);
  TallyBackscatter(tally, kFrame, 15, -2000, 7);
  TallyBackscatter(tally, kFrame, 15, 316, 14.9);
  EXPECT_EQ(tally.done, 3);
  EXPECT_EQ(tally.bse, 3);
  EXPECT_EQ(tally.neg_bins[1], 1);
  int spatial = 0;
  for (int n : tally.pos_bins) spatial += n;
  for (int n : tally.neg_bins) spatial += n;
  EXPECT_EQ(spatial, 1);
  EXPECT_EQ(tally.energy_bins[0], 1);
  EXPECT_EQ(tally.energy_bins[1], 1);
  EXPECT_EQ(tally.energy_bins[22], 1);  // 15 - 21 x 0.375 = 7.125 > 7, 15 - 22 x 0.375 = 6.75
}

TEST(BseTally, EnergyBinZeroOnlyForTheFullPrimaryEnergy) {
  struct Case {
    double e, e0;
    int bin;
  };
  // A bin is 2.5% of the primary energy, 0.375 at 15, and includes its lower edge: 14.625 is still
  // bin 1.
  constexpr Case kCases[] = {
      {15, 15, 0}, {14.9999999, 15, 1}, {14.625, 15, 1}, {14.6, 15, 2},
      {0.375, 15, 39}, {0.3, 15, 40}, {0.0001, 500, 40},
  };
  for (const Case& c : kCases) EXPECT_EQ(EnergyBin(c.e, c.e0), c.bin) << "E " << c.e << " of " << c.e0;
}

}  // namespace
}  // namespace simcore
