/*
 * Checks the scattering angle, the turning of a direction by it, and the red level of the pen.
 * Turning is tested by what must hold at any azimuth: unit length, and a dot product with the old
 * direction equal to the cosine.
 */
#include "physics/scattering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mcphysics {
namespace {

TEST(Scattering, ScreenedAngleAgainstHandValues) {
  // alpha = 0.02 / 10 = 0.002; cos = 1 - 2 x 0.002 x 0.5^1.5 / (1.002 - 0.5)
  const ScatteringAngle a = ScreenedScatteringAngle(0.02, 10, 1.5, 0.5);
  const double expected = 1 - 2 * 0.002 * std::pow(0.5, 1.5) / (1.002 - 0.5);
  EXPECT_DOUBLE_EQ(a.cos_theta, expected);
  EXPECT_DOUBLE_EQ(a.sin_theta, std::sqrt(1 - expected * expected));
  // the largest uniform scatters almost straight back but stays defined
  const ScatteringAngle back = ScreenedScatteringAngle(0.02, 10, 1.5, 32767.5 / 32768);
  EXPECT_GT(back.cos_theta, -1.0);
  EXPECT_LT(back.cos_theta, -0.9);
}

TEST(Scattering, TurnKeepsUnitLengthAndTurnsByTheta) {
  // The squares 0.09, 0.5 and 0.41 add up to 1, as the unit-length check needs.
  const Direction start{0.3, std::sqrt(0.5), std::sqrt(1 - 0.09 - 0.5)};
  for (double cos_theta : {1.0, 0.9, 0.0, -0.7}) {
    for (double phi : {0.0, 1.0, 3.0, 5.5}) {
      const ScatteringAngle angle{cos_theta, std::sqrt(1 - cos_theta * cos_theta)};
      const Direction d = TurnDirection(start, angle, phi);
      EXPECT_NEAR(d.cx * d.cx + d.cy * d.cy + d.cz * d.cz, 1.0, 1e-12);
      EXPECT_NEAR(d.cx * start.cx + d.cy * start.cy + d.cz * start.cz, cos_theta, 1e-12);
    }
  }
}

TEST(Scattering, ZeroDepthCosineIsReplacedByASmallOne) {
  const Direction d = TurnDirection({0, 1, 0}, {1, 0}, 0);
  EXPECT_DOUBLE_EQ(d.cz, 1e-6);
  EXPECT_DOUBLE_EQ(d.cy, 1);
}

TEST(Scattering, PenFadesFromFullRedToBlack) {
  EXPECT_DOUBLE_EQ(PenRed(15, 15, 0.5), 255);
  EXPECT_DOUBLE_EQ(PenRed(0.5, 15, 0.5), 0);
  // 7.75 is halfway between 0.5 and 15; a quarter of 255 there, not half, shows that the fade is
  // not linear.
  EXPECT_DOUBLE_EQ(PenRed(7.75, 15, 0.5), 255 * 0.25);
}

}  // namespace
}  // namespace mcphysics
