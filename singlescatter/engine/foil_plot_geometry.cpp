/*
 * Lays out the plot in pixels: surface row, then bottom row, then from their distance the scale
 * for both axes.
 */
#include "singlescatter/engine/foil_plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace foilmc {

FoilPlotGeometry ComputeFoilPlotGeometry(int width, int height, bool bulk_mode, double thickness,
                                         double region_depth) {
  FoilPlotGeometry g;
  g.width = std::abs(width);
  g.height = std::abs(height);
  g.x_beam = g.width / 2;
  g.y_surface = static_cast<int>(std::floor(g.height * 0.15));
  const int lowest = g.height - 40;
  const double foil_bottom = g.y_surface + std::floor(g.height * thickness / 1000);
  // At height 600 a 500 angstrom foil spans rows 90 to 390; one of 1000 would reach 690 and stops
  // at 560.
  g.y_bottom = bulk_mode ? lowest : static_cast<int>(std::min<double>(foil_bottom, lowest));
  g.scale_y = (g.y_bottom - g.y_surface) / region_depth;
  g.scale_x = g.scale_y;
  return g;
}

}  // namespace foilmc
