// Measured backscattering coefficients of bulk elements at normal incidence,
// nearly independent of the beam energy from 10 to 30 keV (Heinrich 1966;
// Bishop 1966; the compilation of D.C. Joy), for the engines' sanity tests.
#pragma once

namespace mctesting {

struct MeasuredBackscatter {
  const char *name, *z, *w, *rho;
  double coefficient;
};

inline constexpr MeasuredBackscatter kMeasuredBackscatter[] = {
    {"carbon", "6", "12.011", "2.25", 0.06},  {"aluminium", "13", "26.9815", "2.69", 0.15},
    {"copper", "29", "63.546", "8.96", 0.30}, {"silver", "47", "107.868", "10.5", 0.40},
    {"gold", "79", "196.967", "19.3", 0.50},
};

// Covers the spread of the measurements and of the models, and about five
// standard deviations of 4000 trajectories.
inline constexpr double kBackscatterTolerance = 0.05;

}  // namespace mctesting
