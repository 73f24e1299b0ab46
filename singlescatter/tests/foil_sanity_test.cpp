// The single-scattering engine against published values: the backscattering
// coefficient of bulk specimens, and the beam broadening through thin foils.
#include <gtest/gtest.h>

#include <cmath>

#include "simcore/testing/measured_backscatter.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using testing::Specimen;

TEST(FoilSanity, BulkCoefficientsMatchMeasuredValues) {
  for (const simcore::testing::MeasuredBackscatter& c : simcore::testing::kMeasuredBackscatter) {
    for (const char* eo : {"10", "20", "30"}) {
      FoilRun run = testing::StartedRun({.eo = eo, .element = c.element, .bulk = true}, 2024);
      testing::CountingSink sink;
      testing::RunTrajectories(run, sink, 4000);
      const double eta = static_cast<double>(run.tally.bse) / run.tally.done;
      EXPECT_NEAR(eta, c.coefficient, simcore::testing::kBackscatterTolerance) << c.name << " at " << eo << " kV";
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
      {{.eo = "100", .element = simcore::testing::kCopper, .thickness = "500"},
       {.eo = "200", .element = simcore::testing::kCopper, .thickness = "500"}, 2, -1},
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
