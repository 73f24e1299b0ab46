/*
 * Checks what a freshly started run holds: its energy cutoff, beam direction, layers, seed and
 * empty tally.
 */
#include "multilayer/engine/layer_run.h"

#include <gtest/gtest.h>

#include "multilayer/tests/test_runs.h"

namespace layermc {
namespace {

TEST(LayerRun, ResetSetsRunConstantsAndZeroesSlotsBelowTheSubstrate) {
  struct Case {
    const char* eo;
    double emin;
  };
  // The cutoff energy steps up just above 5 kV: 5 itself still gives 0.05, 5.01 gives 0.5. The
  // other two rows lie well to either side.
  constexpr Case kCases[] = {{"5", 0.05}, {"5.01", 0.5}, {"0.5", 0.05}, {"30", 0.5}};
  for (const Case& c : kCases) {
    ParameterStore params;
    params.run.eo_text.Reset(c.eo);
    params.run.t_text.Reset("30");
    const LayerRun run = testing::StartedRun(params, 99);
    EXPECT_EQ(run.emin, c.emin) << "Eo " << c.eo;
    EXPECT_NEAR(run.sin_t, 0.5, 1e-7);
    EXPECT_EQ(run.layers[2].material.z, 74);
    EXPECT_EQ(run.layers[4].j, 0) << "not part of the specimen";
    EXPECT_EQ(run.random.Seed(), 99);
    EXPECT_EQ(run.tally.done, 0);
  }
}

}  // namespace
}  // namespace layermc
