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

TEST(LayerRun, SpatialBinsOfSurfaceExits) {
  const PlotGeometry g = ComputePlotGeometry(640, 480, 1, {1000, 1000});
  struct Case {
    int x_exit, bin;
  };
  // 80 bins over the 600 pixels between the margins: 0.1333 bins per pixel
  constexpr Case kCases[] = {{320, 0}, {323, 0}, {324, 1}, {316, -1}, {317, 0}, {620, 40}, {20, -40},
                             {1070, 100}, {1074, 101}, {-430, -100}, {-434, -101}};
  for (const Case& c : kCases) EXPECT_EQ(SpatialBin(c.x_exit, g), c.bin) << "x " << c.x_exit;
}

TEST(LayerRun, BinsBeyondAHundredCountOnlyAsBackscattered) {
  const PlotGeometry g = ComputePlotGeometry(640, 480, 1, {1000, 1000});
  BseTally tally;
  TallyBackscatter(tally, g, 15, 2000, 15);
  TallyBackscatter(tally, g, 15, -2000, 7);
  TallyBackscatter(tally, g, 15, 316, 14.9);
  EXPECT_EQ(tally.done, 3);
  EXPECT_EQ(tally.bse, 3);
  EXPECT_EQ(tally.neg_bins[1], 1);
  int spatial = 0;
  for (int n : tally.pos_bins) spatial += n;
  for (int n : tally.neg_bins) spatial += n;
  EXPECT_EQ(spatial, 1);
  EXPECT_EQ(tally.energy_bins[0], 1);
  EXPECT_EQ(tally.energy_bins[1], 1);
  EXPECT_EQ(tally.energy_bins[22], 1);  // 15 - 21 x 0.375 = 7.125 > 7, 15 - 22 x 0.375 = 6.75
}

TEST(LayerRun, EnergyBinZeroOnlyForTheFullPrimaryEnergy) {
  struct Case {
    double e, e0;
    int bin;
  };
  constexpr Case kCases[] = {
      {15, 15, 0}, {14.9999999, 15, 1}, {14.625, 15, 1}, {14.6, 15, 2},
      {0.375, 15, 39}, {0.3, 15, 40}, {0.0001, 500, 40},
  };
  for (const Case& c : kCases) EXPECT_EQ(EnergyBin(c.e, c.e0), c.bin) << "E " << c.e << " of " << c.e0;
}

}  // namespace
}  // namespace layermc
