// Whole-valued pixel coordinates and bins that may lie far outside any plot.
#pragma once

namespace simcore {

// A whole-valued pixel coordinate or bin that may lie far outside any plot (a
// grazing flight, a plot too narrow for its margins): saturated well inside
// the int range, so that sums of two stay defined; the surface clips what it
// cannot show.
inline int SaturatedInt(double v) {
  constexpr double kLimit = 1e9;
  if (!(v > -kLimit)) return static_cast<int>(-kLimit);
  if (v > kLimit) return static_cast<int>(kLimit);
  return static_cast<int>(v);
}

}  // namespace simcore
