// The single-scattering engine against published values: the backscattering
// coefficient of bulk specimens, and the beam broadening through thin foils.
#include <gtest/gtest.h>

#include <cmath>

#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using testing::Specimen;

TEST(FoilSanity, BulkCoefficientsMatchMeasuredValues) {
  // Measured coefficients at normal incidence, nearly independent of the beam
  // energy from 10 to 30 keV (Heinrich 1966; Bishop 1966; the compilation of
  // D.C. Joy). The tolerance covers the spread of the measurements and the
  // model, and about five standard deviations of 4000 trajectories.
  struct Case {
    const char *name, *z, *w, *rho;
    double measured;
  };
  const Case kCases[] = {
      {"carbon", "6", "12.011", "2.25", 0.06},  {"aluminium", "13", "26.9815", "2.69", 0.15},
      {"copper", "29", "63.546", "8.96", 0.30}, {"silver", "47", "107.868", "10.5", 0.40},
      {"gold", "79", "196.967", "19.3", 0.50},
  };
  constexpr double kTolerance = 0.05;
  for (const Case& c : kCases) {
    for (const char* eo : {"10", "20", "30"}) {
      FoilRun run = testing::StartedRun({.eo = eo, .z = c.z, .w = c.w, .rho = c.rho, .bulk = true}, 2024);
      testing::CountingSink sink;
      testing::RunTrajectories(run, sink, 4000);
      const double eta = static_cast<double>(run.tally.bse) / run.tally.done;
      EXPECT_NEAR(eta, c.measured, kTolerance) << c.name << " at " << eo << " kV";
    }
  }
}

double MonteCarloBroadening(const Specimen& specimen) {
  FoilRun run = testing::StartedRun(specimen, 31);
  testing::CountingSink sink;
  testing::RunTrajectories(run, sink, 10000);
  return static_cast<double>(ComputeBroadening(run.tally, 10000, run.bin_t));
}

TEST(FoilSanity, BroadeningScalesWithThicknessAndVoltageAsTheSingleScatteringModel) {
  // Thin foils, where most electrons scatter a few times: the 90 % radius
  // grows as t^1.5 and falls as 1 / E (J.I. Goldstein et al., Scanning
  // Electron Microscopy 1977/I, 315), and lies between b / 2 (the model's
  // 90 % diameter) and b. The exponents are allowed +-0.3 for the plural
  // scattering the model leaves out and the bin width of b / 50.
  struct Pair {
    Specimen thin, other;
    double factor;    // thickness or voltage ratio other / thin
    double exponent;  // expected: broadening ratio = factor^exponent
  };
  const Pair kPairs[] = {
      {{.eo = "20", .thickness = "250"}, {.eo = "20", .thickness = "500"}, 2, 1.5},
      {{.eo = "20", .thickness = "500"}, {.eo = "20", .thickness = "1000"}, 2, 1.5},
      {{.eo = "10", .thickness = "500"}, {.eo = "20", .thickness = "500"}, 2, -1},
      {{.eo = "20", .thickness = "500"}, {.eo = "40", .thickness = "500"}, 2, -1},
      {{.eo = "100", .z = "29", .w = "63.546", .rho = "8.96", .thickness = "500"},
       {.eo = "200", .z = "29", .w = "63.546", .rho = "8.96", .thickness = "500"}, 2, -1},
  };
  for (const Pair& p : kPairs) {
    const double thin = MonteCarloBroadening(p.thin), other = MonteCarloBroadening(p.other);
    const std::string what = std::string(p.thin.eo) + " kV " + p.thin.thickness + " A vs " + p.other.eo + " kV " +
                             p.other.thickness + " A";
    EXPECT_NEAR(std::log(other / thin) / std::log(p.factor), p.exponent, 0.3) << what;
    for (const Specimen* s : {&p.thin, &p.other}) {
      const double b = testing::StartedRun(*s, 1).broadening_estimate;
      const double broadening = s == &p.thin ? thin : other;
      EXPECT_GT(broadening, b / 2) << what;
      EXPECT_LT(broadening, b) << what;
    }
  }
}

}  // namespace
}  // namespace foilmc
