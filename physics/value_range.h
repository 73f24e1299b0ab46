// The range a parameter's value is accepted in, each end included or not,
// shared by the check that applies it and the texts that name it.
#pragma once

namespace mcphysics {

struct ValueRange {
  double low = 0;
  double high = 0;
  bool low_included = true;
  bool high_included = true;

  constexpr bool Accepts(double v) const {
    const bool below = low_included ? v < low : v <= low;
    const bool above = high_included ? v > high : v >= high;
    return !below && !above;
  }
};

}  // namespace mcphysics
