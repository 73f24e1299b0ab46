/*
 * Sets every field of BeamRun anew for an attempt; emin is derived from the e0 just stored, so
 * that assignment comes first.
 */
#include "simcore/beam_run.h"

#include <cmath>

#include "physics/material.h"
#include "simcore/angles.h"

namespace simcore {

void BeamRun::StartAttempt(double eo, double tilt, std::uint16_t seed) {
  e0 = eo;
  emin = mcphysics::MinimumEnergy(e0);
  const double radians = DegreesToRadians(tilt);
  sin_t = std::sin(radians);
  cos_t = std::cos(radians);
  random.Init(seed);
  scale_check = true;
  escape_pressed = false;
}

}  // namespace simcore
