// The lane maths of one collision against the formulas of material.h and
// scattering.h: the same physics to within the vector maths' rounding.
#include "physics/lane_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics/material.h"
#include "physics/scattering.h"

namespace mcphysics {
namespace {

// Rounding of a few operations in each of log, exp and cos, and of the
// rearranged divisions: far below any physical effect, far above nothing.
constexpr double kRelative = 1e-12;

void ExpectClose(double lane, double formula, const char* what, int i) {
  EXPECT_NEAR(lane, formula, kRelative * std::max(1.0, std::abs(formula))) << what << " case " << i;
}

TEST(LaneMaths, OneCollisionFollowsTheFormulas) {
  struct Case {
    Material material;
    double e;
    Direction dir;
    double r1, r2, r3;
  };
  // Light and heavy, high and low energy, every sign of cx, cy and cz, a
  // direction with cz exactly 0, azimuths on both sides of pi.
  const Case cases[] = {
      {{6, 12.011, 2.25}, 20, {0, 0, 1}, 0.5, 0.5, 0.1},
      {{79, 196.967, 19.3}, 0.6, {0.3, -0.4, std::sqrt(0.75)}, 0.01, 0.99, 0.7},
      {{29, 63.546, 8.96}, 15, {-0.6, 0.0, -0.8}, 0.9, 0.02, 0.49},
      {{13, 26.9815, 2.69}, 30, {0.6, 0.8, 0}, 0.3, 0.7, 0.51},
      {{47, 107.868, 10.5}, 5, {-0.48, 0.6, -0.64}, 2.3e-10, 1 - 2.3e-10, 0.999},
  };
  int i = 0;
  for (const Case& c : cases) {
    ++i;
    const MaterialConstants m = ConstantsOf(c.material);
    const LaneCollision lane = CollideOneLane(m, c.e, c.dir, 1, 2, 3, c.r1, c.r2, c.r3);
    const double s = -MeanFreePath(c.e, m) * std::log(c.r1);
    const Direction turned =
        TurnDirection(c.dir, ScreenedScatteringAngle(m.alpha0, c.e, m.beta, c.r2), Azimuth(c.r3));
    ExpectClose(lane.s, s, "step", i);
    ExpectClose(lane.dir.cx, turned.cx, "cx", i);
    ExpectClose(lane.dir.cy, turned.cy, "cy", i);
    ExpectClose(lane.dir.cz, turned.cz, "cz", i);
    ExpectClose(lane.x, 1 + s * turned.cx, "x", i);
    ExpectClose(lane.y, 2 + s * turned.cy, "y", i);
    ExpectClose(lane.z, 3 + s * turned.cz, "z", i);
    ExpectClose(lane.e, c.e - StoppingPower(c.e, m) * s * c.material.rho * 1e-8, "energy", i);
  }
}

TEST(LaneMaths, LogOfUniforms) {
  for (const double u : {2.3283064365386963e-10, 1e-5, 0.25, 0.5, 0.75, 1 - 1.1641532182693481e-10}) {
    EXPECT_NEAR(LogOneLane(u), std::log(u), 1e-15 * std::max(1.0, std::abs(std::log(u)))) << u;
  }
}

// The quarter turns are taken off exactly on r3: both sides of each quarter
// and of its midpoints, and the ends of the uniforms' range.
TEST(LaneMaths, AzimuthAcrossTheQuarterTurns) {
  std::vector<double> rs = {2.3283064365386963e-10, 1 - 1.1641532182693481e-10, 0.3, 0.7};
  for (int k = 0; k <= 8; ++k) {
    for (const double r : {k / 8.0, std::nextafter(k / 8.0, 0.0), std::nextafter(k / 8.0, 1.0)}) {
      if (r > 0 && r < 1) rs.push_back(r);
    }
  }
  for (const double r : rs) {
    const LaneAzimuthValue lane = AzimuthOneLane(r);
    EXPECT_NEAR(lane.cos_phi, std::cos(Azimuth(r)), 1e-15) << r;
    EXPECT_NEAR(lane.sin_phi, std::sin(Azimuth(r)), 1e-15) << r;
  }
}

}  // namespace
}  // namespace mcphysics
