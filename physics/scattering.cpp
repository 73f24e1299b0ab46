/*
 * Computes an elastic collision in two steps: the polar angle from energy and a uniform, then the
 * old direction turned by that angle and an azimuth.
 */
#include "physics/scattering.h"

#include <cmath>

namespace mcphysics {

ScatteringAngle ScreenedScatteringAngle(double alpha0, double e, double beta, double r2) {
  const double alpha = alpha0 / e;
  ScatteringAngle angle;
  // r2 near 0 gives a cosine near 1, forward; r2 near 1 gives nearly -1, straight back.
  angle.cos_theta = 1 - 2 * alpha * std::pow(r2, beta) / (1 + alpha - r2);
  angle.sin_theta = std::sqrt(1 - angle.cos_theta * angle.cos_theta);
  return angle;
}

Direction TurnDirection(Direction d, ScatteringAngle angle, double phi) {
  if (d.cz == 0) d.cz = 1e-6;
  // (am, 0, an * am) is a unit vector perpendicular to d; the v4 terms below use its cross product
  // with d.
  const double an = -d.cx / d.cz;
  const double am = 1 / std::sqrt(1 + an * an);
  const double v1 = am * angle.sin_theta;
  const double v2 = an * am * angle.sin_theta;
  const double v3 = std::cos(phi);
  const double v4 = std::sin(phi);
  const double c = angle.cos_theta;
  return {d.cx * c + v1 * v3 + d.cy * v2 * v4,
          d.cy * c + v4 * (d.cz * v1 - d.cx * v2),
          d.cz * c + v2 * v3 - d.cy * v1 * v4};
}

}  // namespace mcphysics
