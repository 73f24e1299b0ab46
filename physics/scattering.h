// One elastic collision: the screened-Rutherford scattering angle, the
// azimuth, the new direction cosines, and the pen colour of the segment.
#pragma once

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
// the angular exponent beta and a uniform r2 in (0, 1).
ScatteringAngle ScreenedScatteringAngle(double alpha0, double e, double beta, double r2);

// Azimuth in radians from a uniform r3 in (0, 1).
inline double Azimuth(double r3) { return 6.2831853 * r3; }

// The direction after turning by theta about the old direction at azimuth phi.
// A direction with cz exactly 0 is taken as cz = 1e-6 so the update is defined.
Direction TurnDirection(Direction d, ScatteringAngle angle, double phi);

// Red intensity (0 to 255) of a trajectory segment: bright red at the primary
// energy e0, fading to black toward the minimum energy emin.
inline double PenRed(double e, double e0, double emin) {
  const double fraction = (e - emin) / (e0 - emin);
  return 255 * (fraction * fraction);
}

}  // namespace mcphysics
