/*
 * fmod keeps the sign of v, so negatives test against -0.5: -2.5 rounds to -2.
 */
#include "physics/round_half_up.h"

#include <cmath>

namespace mcphysics {

double RoundHalfUp(double v) {
  const double fraction = std::fmod(v, 1.0);
  if (v >= 0) return fraction < 0.5 ? std::floor(v) : std::ceil(v);
  return fraction >= -0.5 ? std::ceil(v) : std::floor(v);
}

}  // namespace mcphysics
