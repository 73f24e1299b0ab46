#include "multilayer/engine/plot_geometry.h"

#include <gtest/gtest.h>

#include "simcore/substrate_depth.h"

namespace layermc {
namespace {

TEST(PlotGeometry, DefaultSpecimenIn640By480) {
  const double depth = simcore::AutoSubstrateDepth(15, 2.34);
  const PlotGeometry g = ComputePlotGeometry(640, 480, 3, {1500, 7000, 1000, depth});
  EXPECT_EQ(g.x_beam, 320);
  EXPECT_EQ(g.y_surface, 72);
  EXPECT_DOUBLE_EQ(g.scale_y, (440.0 - 72) / (1500 + 7000 + 1000 + depth));
  EXPECT_EQ(g.scale_x, g.scale_y);
  // each row truncated from the already truncated row above
  constexpr int kTop[] = {72, 87, 157, 167};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.top_y[i], kTop[i]) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.bottom_y[i], g.top_y[i + 1]) << i;
  EXPECT_EQ(g.bottom_y[3], 440);
}

TEST(PlotGeometry, ThinFilmsShareARowAndOddSizesRoundDown) {
  const PlotGeometry g =
      ComputePlotGeometry(641, 481, 3, {1500, 50, 1000, simcore::AutoSubstrateDepth(15, 2.34)});
  EXPECT_EQ(g.x_beam, 320);
  EXPECT_EQ(g.y_surface, 72);  // floor(481 x 0.15 = 72.15)
  EXPECT_EQ(g.top_y[1], 90);
  EXPECT_EQ(g.top_y[2], 90);  // a 50 A film is less than a pixel high
  EXPECT_EQ(g.bottom_y[3], 441);
}

}  // namespace
}  // namespace layermc
