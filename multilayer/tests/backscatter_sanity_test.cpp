// The backscattering coefficient of bulk specimens against experiment.
#include <gtest/gtest.h>

#include "multilayer/engine/layer_simulation.h"
#include "multilayer/tests/test_runs.h"

namespace layermc {
namespace {

struct QuietObserver : testing::CountingSink {
  std::uint16_t seed;
  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const LayerRun&) {}
  bool AskRestart() { return false; }
  void TrajectoryFinished(const LayerRun&) {}
};

TEST(BackscatterSanity, BulkCoefficientsMatchMeasuredValues) {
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
      ParameterStore params = testing::BulkSpecimen(c.z, c.w, c.rho, eo);
      params.run.tn = 4000;
      RunMemory memory;
      LayerRun run;
      QuietObserver observer;
      observer.seed = 2024;
      RunLayerSimulation(params, memory, 640, 480, run, observer);
      const double eta = static_cast<double>(run.tally.bse) / run.tally.done;
      EXPECT_NEAR(eta, c.measured, kTolerance) << c.name << " at " << eo << " kV";
    }
  }
}

}  // namespace
}  // namespace layermc
