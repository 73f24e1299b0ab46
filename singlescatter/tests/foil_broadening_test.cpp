/*
 * Takes a foil's beam broadening apart into its steps: the estimate b from voltage, element and
 * thickness, the sorting of exit radii into bins of width bin_t, and the 90 % radius read back
 * from those bins. Expected values are worked by hand, so each step is checked without running a
 * trajectory.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

TEST(Broadening, EstimateFollowsThicknessToTheThreeHalvesAndInverseEnergy) {
  // b computed by hand from 6.25e13 (Z / 1000 E) sqrt(Rho / A) (t 1e-8)^1.5.
  struct Case {
    double e, z, a, rho, t;
    double b;
  };
  constexpr Case kCases[] = {
      {10, 13, 26.9815, 2.69, 500, 286.83},     // the defaults: bin_t about 5.7
      {10, 13, 26.9815, 2.69, 2000, 2294.6},    // 4 times thicker: 8 times wider
      {20, 13, 26.9815, 2.69, 500, 143.41},     // twice the voltage: half as wide
      {100, 79, 196.967, 19.3, 1000, 488.75},
  };
  for (const Case& c : kCases) {
    const double b = BroadeningEstimate(c.e, {c.z, c.a, c.rho}, c.t);
    // The tolerance is relative, one part in 10000, because the hand values carry only four or
    // five digits.
    EXPECT_NEAR(b, c.b, c.b * 1e-4) << c.e << " kV, Z " << c.z << ", " << c.t << " A";
  }
  const FoilRun defaults = testing::StartedRun({}, 1);
  // A bin is b / 50 wide, 286.83 / 50 = 5.74, so the 100 bins reach out to 2 b.
  EXPECT_NEAR(defaults.bin_t, 5.74, 0.01);
}

TEST(Broadening, NinetyPercentRadiusFromTheTransmittedBins) {
  struct Case {
    const char* what;
    std::int32_t n, bse;
    std::array<std::int32_t, 4> first_bins;  // the rest are empty
    double bin_t;
    std::int64_t broadening;
  };
  // Bin 1 brings the second row to exactly 90, which is not enough; bin 2 passes, and 2 x 5.7 =
  // 11.4 gives 11. In the third the threshold is 81, bin 1 reaches 82, and 2.5 rounds up to 3.
  const Case kCases[] = {
      // threshold RoundHalfUp(0.9 (n - bse)); the running sum must pass it
      {"all in bin 0", 100, 0, {100, 0, 0, 0}, 5.7, 0},
      {"reaches but does not pass in bin 1", 100, 0, {80, 10, 10, 0}, 5.7, 11},
      {"backscattered left out", 100, 10, {70, 12, 8, 0}, 2.5, 3},
      {"never passes: 100 bins", 100, 0, {50, 20, 0, 0}, 5.7, 570},
      {"nothing transmitted", 100, 30, {0, 0, 0, 0}, 1.234, 123},
      {"one trajectory can never pass 90 %", 1, 0, {1, 0, 0, 0}, 5.7, 570},
  };
  for (const Case& c : kCases) {
    FoilTally tally;
    tally.bse = c.bse;
    for (std::size_t k = 0; k < c.first_bins.size(); ++k) tally.transmitted_bins[k] = c.first_bins[k];
    EXPECT_EQ(ComputeBroadening(tally, c.n, c.bin_t), c.broadening) << c.what;
  }
}

TEST(Broadening, TransmissionBinsOfWidthBinTUpToTwiceB) {
  FoilRun run = testing::StartedRun({}, 1);
  run.bin_t = 2;
  struct Case {
    double r;
    int bin;  // -1: not binned
  };
  // The bin is r / 2 rounded half up: 197 gives 98.5 and so bin 99, while 199 gives 99.5, which
  // would be bin 100 and is dropped. The last two radii fit no integer type, so they must be
  // refused without relying on a conversion.
  constexpr Case kCases[] = {
      {0, 0}, {0.99, 0}, {1, 1}, {2.9, 1}, {197, 99}, {198.9, 99}, {199, -1}, {1e300, -1},
      {std::numeric_limits<double>::infinity(), -1},
  };
  for (const Case& c : kCases) {
    run.tally = {};
    TallyTransmission(run, c.r);
    // Looking at all the bins also catches a count that lands in a second or a wrong one.
    for (int k = 0; k < kTransmittedBins; ++k)
      EXPECT_EQ(run.tally.transmitted_bins[k], k == c.bin ? 1 : 0) << "r = " << c.r << ", bin " << k;
  }
}

}  // namespace
}  // namespace foilmc
