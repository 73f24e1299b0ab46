// The backscattering coefficient of bulk specimens against experiment.
#include <gtest/gtest.h>

#include "multilayer/engine/layer_simulation.h"
#include "multilayer/tests/test_runs.h"
#include "simcore/testing/measured_backscatter.h"

namespace layermc {
namespace {

struct QuietObserver : testing::CountingSink {
  // Has no default, so a test sets it before the run asks for it.
  std::uint16_t seed;
  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const LayerRun&) {}
  bool AskRestart() { return false; }
  void TrajectoryFinished(const LayerRun&) {}
};

TEST(BackscatterSanity, BulkCoefficientsMatchMeasuredValues) {
  for (const simcore::testing::MeasuredBackscatter& c : simcore::testing::kMeasuredBackscatter) {
    for (const char* eo : {"10", "20", "30"}) {
      ParameterStore params = testing::BulkSpecimen(c.element, eo);
      // Sets the number directly, without the count's text. With 4000 trajectories a coefficient
      // of 0.3 has a standard error of about 0.007, which the tolerance has to cover.
      params.run.tn = 4000;
      RunMemory memory;
      LayerRun run;
      QuietObserver observer;
      observer.seed = 2024;
      RunLayerSimulation(params, memory, 640, 480, run, observer);
      // The share of finished trajectories that left through the surface; the cast keeps the
      // division from being done in integers.
      const double eta = static_cast<double>(run.tally.bse) / run.tally.done;
      EXPECT_NEAR(eta, c.coefficient, simcore::testing::kBackscatterTolerance) << c.name << " at " << eo << " kV";
    }
  }
}

}  // namespace
}  // namespace layermc
