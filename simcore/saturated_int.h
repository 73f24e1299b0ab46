// Whole-valued pixel coordinates and bins that may lie far outside any plot,
// and the floors the engines take of them at every collision without a
// library call.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace simcore {

// static_cast<int>(std::floor(v)): the floor of a v within the int range, and
// for any other v (NaN included) INT_MIN, what that conversion gives here.
inline int FloorToInt(double v) {
  if (!(v >= -2147483648.0 && v < 2147483648.0)) return INT_MIN;
  const int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

// std::floor(v) up to the sign of a zero result: whole doubles (every double
// from 2^52 on) and NaN stay as they are.
inline double FloorOf(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return v;
  const double t = static_cast<double>(static_cast<long long>(v));
  return t > v ? t - 1 : t;
}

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

// SaturatedInt(x0 + FloorOf(offset)), the same int for every x0 and offset
// (NaN included), in integers: a pixel moved by an offset at every collision
// of a drawn run.
inline int SaturatedPixelPlusFloor(int x0, double offset) {
  constexpr long long kLimit = 1000000000;
  // Beyond 1e10 the sum is past the limit whatever x0; NaN saturates low.
  if (!(offset > -1e10 && offset < 1e10)) return offset > 0 ? static_cast<int>(kLimit) : static_cast<int>(-kLimit);
  const auto truncated = static_cast<long long>(offset);
  const long long sum = x0 + truncated - static_cast<long long>(static_cast<double>(truncated) > offset);
  return static_cast<int>(std::clamp(sum, -kLimit, kLimit));
}

}  // namespace simcore
