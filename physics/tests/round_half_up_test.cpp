/*
 * Checks rounding to whole numbers with ties going up, first on chosen values, then bit for bit
 * against a reference built on fmod.
 */
#include "physics/round_half_up.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mcphysics {
namespace {

TEST(RoundHalfUp, HalvesGoTowardPlusInfinity) {
  struct Case {
    double v, expected;
  };
  constexpr Case kCases[] = {
      // exact halves
      {2.5, 3}, {0.5, 1}, {-0.5, 0}, {-2.5, -2}, {-1.5, -1},
      // just either side of a half
      {2.4999999, 2}, {-2.5000001, -3}, {-2.6, -3},
      // whole numbers stay
      {0, 0}, {7, 7}, {-7, -7},
  };
  for (const Case& c : kCases) EXPECT_EQ(RoundHalfUp(c.v), c.expected) << "v = " << c.v;
}

// The rounding as first written, with the fraction from fmod.
double RoundHalfUpByFmod(double v) {
  const double fraction = std::fmod(v, 1.0);
  if (v >= 0) return fraction < 0.5 ? std::floor(v) : std::ceil(v);
  // The result of fmod has the sign of v, so negative values test against -0.5: -2.5 leaves -0.5
  // and goes up to -2, -2.6 leaves -0.6 and goes down to -3.
  return fraction >= -0.5 ? std::ceil(v) : std::floor(v);
}

TEST(RoundHalfUp, GivesTheSameBitsAsTheFmodFraction) {
  std::vector<double> values;
  for (int k = -4000; k <= 4000; ++k) {
    const double v = k / 8.0;
    values.insert(values.end(), {v, std::nextafter(v, -1e300), std::nextafter(v, 1e300), v * 1e-7, v * 3.3e9});
  }
  for (const double big : {4503599627370496.0, 9007199254740993.0, 1e300})
    values.insert(values.end(), {big, -big, big - 0.5, -big + 0.5});
  values.insert(values.end(), {-0.0, 0.0, 5e-324, -5e-324});
  // Comparing bits tells -0.0 from 0.0, which a comparison of doubles would accept as equal.
  for (const double v : values)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundHalfUp(v)), std::bit_cast<std::uint64_t>(RoundHalfUpByFmod(v)))
        << "v = " << v;
}

}  // namespace
}  // namespace mcphysics
