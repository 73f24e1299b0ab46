// What every run of a restarting trajectory engine holds besides its
// specimen, layout and tallies: the beam's constants, the random table and
// the flags of the current attempt.
#pragma once

#include <cstdint>

#include "physics/random_table.h"

namespace simcore {

struct BeamRun {
  double e0 = 0;     // primary energy, keV
  double emin = 0;   // absorption energy, keV
  double sin_t = 0;  // of the specimen tilt
  double cos_t = 1;
  mcphysics::RandomTable random;
  bool scale_check = true;      // ask before drawing a segment that ends outside the plot
  bool escape_pressed = false;  // what the last interruption poll read

  // Starts an attempt with a beam of eo kV on a specimen tilted by `tilt`
  // degrees and a random table filled from `seed`; the scale check is on.
  void StartAttempt(double eo, double tilt, std::uint16_t seed);
};

}  // namespace simcore
