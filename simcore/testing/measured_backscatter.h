// Measured backscattering coefficients of bulk elements at normal incidence,
// nearly independent of the beam energy from 10 to 30 keV (Heinrich 1966;
// Bishop 1966; the compilation of D.C. Joy), for the engines' sanity tests.
#pragma once

#include "simcore/testing/bulk_element.h"

namespace simcore::testing {

struct MeasuredBackscatter {
  const char* name;
  BulkElement element;
  double coefficient;
};

inline constexpr MeasuredBackscatter kMeasuredBackscatter[] = {
    {"carbon", kCarbon, 0.06}, {"aluminium", kAluminium, 0.15}, {"copper", kCopper, 0.30},
    {"silver", kSilver, 0.40}, {"gold", kGold, 0.50},
};

// Covers the spread of the measurements and of the models, and about five
// standard deviations of 4000 trajectories.
inline constexpr double kBackscatterTolerance = 0.05;

}  // namespace simcore::testing
