// Angles as the engines enter them, in degrees.
#pragma once

namespace simcore {

// The conversion every engine uses, with its own rounding of 180 / pi.
inline double DegreesToRadians(double degrees) { return degrees / 57.29578; }

}  // namespace simcore
