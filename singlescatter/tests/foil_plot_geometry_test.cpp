#include "singlescatter/engine/foil_plot_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace foilmc {
namespace {

TEST(FoilPlotGeometry, FoilDrawnAtHeightPerThousandAngstromUpTo40PixelsAboveTheFoot) {
  struct Case {
    int width, height;
    bool bulk;
    double thickness, region_depth;
    int x_beam, y_surface, y_bottom;
  };
  constexpr Case kCases[] = {
      {640, 480, false, 500, 500, 320, 72, 312},     // the defaults: 240 pixels of foil
      {640, 480, false, 5000, 5000, 320, 72, 440},   // 72 + 2400 is cut to height - 40
      {640, 480, false, 766, 766, 320, 72, 439},     // 72 + floor(367.68)
      {641, 481, false, 1, 1, 320, 72, 72},          // under a pixel: both faces on one row
      {640, 480, true, 500, 2.5e4, 320, 72, 440},    // bulk ignores the thickness
      {-640, -480, true, 0, 1e4, 320, 72, 440},      // a client rectangle upside down
  };
  for (const Case& c : kCases) {
    const FoilPlotGeometry g = ComputeFoilPlotGeometry(c.width, c.height, c.bulk, c.thickness, c.region_depth);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + (c.bulk ? " bulk" : " foil ") +
                             std::to_string(c.thickness);
    EXPECT_EQ(g.x_beam, c.x_beam) << what;
    EXPECT_EQ(g.y_surface, c.y_surface) << what;
    EXPECT_EQ(g.y_bottom, c.y_bottom) << what;
    EXPECT_DOUBLE_EQ(g.scale_y, (c.y_bottom - c.y_surface) / c.region_depth) << what;
    EXPECT_EQ(g.scale_x, g.scale_y) << what;
  }
}

}  // namespace
}  // namespace foilmc
