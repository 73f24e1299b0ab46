// One elastic collision: the screened-Rutherford scattering angle, the
// azimuth, the new direction cosines, and the pen colour of the segment.
// Called at every collision, so defined here to be inlined.
#pragma once

#include <cmath>

namespace mcphysics {

// Direction cosines: cz points into the specimen (depth), cy lies in the plot
// plane across it, cx is perpendicular to the plot plane.
struct Direction {
  double cx = 0, cy = 0, cz = 0;
};

struct ScatteringAngle {
  double cos_theta = 1, sin_theta = 0;
};

// Polar angle from the screening numerator alpha0 (keV), the energy e (keV),
// r2_pow_beta = r2^beta (beta the angular exponent) and a uniform r2 in (0, 1).
inline ScatteringAngle ScreenedScatteringAngleOfPower(double alpha0, double e, double r2_pow_beta, double r2) {
  const double alpha = alpha0 / e;
  ScatteringAngle angle;
  angle.cos_theta = 1 - 2 * alpha * r2_pow_beta / (1 + alpha - r2);
  angle.sin_theta = std::sqrt(1 - angle.cos_theta * angle.cos_theta);
  return angle;
}

// The same with the angular exponent beta.
inline ScatteringAngle ScreenedScatteringAngle(double alpha0, double e, double beta, double r2) {
  return ScreenedScatteringAngleOfPower(alpha0, e, std::pow(r2, beta), r2);
}

// Azimuth in radians from a uniform r3 in (0, 1).
inline double Azimuth(double r3) { return 6.2831853 * r3; }

// The direction after turning by theta about the old direction at the
// azimuth whose cosine and sine are given. A direction with cz exactly 0 is
// taken as cz = 1e-6 so the update is defined.
inline Direction TurnDirection(Direction d, ScatteringAngle angle, double cos_phi, double sin_phi) {
  if (d.cz == 0) d.cz = 1e-6;
  const double an = -d.cx / d.cz;
  const double am = 1 / std::sqrt(1 + an * an);
  const double v1 = am * angle.sin_theta;
  const double v2 = an * am * angle.sin_theta;
  const double v3 = cos_phi;
  const double v4 = sin_phi;
  const double c = angle.cos_theta;
  return {d.cx * c + v1 * v3 + d.cy * v2 * v4,
          d.cy * c + v4 * (d.cz * v1 - d.cx * v2),
          d.cz * c + v2 * v3 - d.cy * v1 * v4};
}

// The same at azimuth phi.
inline Direction TurnDirection(Direction d, ScatteringAngle angle, double phi) {
  return TurnDirection(d, angle, std::cos(phi), std::sin(phi));
}

// Red intensity (0 to 255) of a trajectory segment: bright red at the primary
// energy e0, fading to black toward the minimum energy emin.
inline double PenRed(double e, double e0, double emin) {
  const double fraction = (e - emin) / (e0 - emin);
  return 255 * (fraction * fraction);
}

}  // namespace mcphysics
