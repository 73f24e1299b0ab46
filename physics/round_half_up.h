// Rounding to the nearest integer with exact halves toward plus infinity, the
// rounding every plot position, bin and percentage of the simulators uses.
#pragma once

#include <cmath>

namespace mcphysics {

// 2.5 gives 3, -2.5 gives -2, -2.6 gives -3. The fraction v - trunc(v) is
// exact, the same as fmod(v, 1) without its library call (NaN for an infinite v).
inline double RoundHalfUp(double v) {
  const double fraction = v - std::trunc(v);
  if (v >= 0) return fraction < 0.5 ? std::floor(v) : std::ceil(v);
  return fraction >= -0.5 ? std::ceil(v) : std::floor(v);
}

}  // namespace mcphysics
