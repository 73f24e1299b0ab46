/*
 * Splits the client height into gas column and specimen region, using fixed pixel margins at the
 * bottom.
 */
#include "gaspath/engine/gas_plot_geometry.h"

#include <cmath>

namespace vapormc {

GasPlotGeometry ComputeGasPlotGeometry(int width, int height, double l_a) {
  GasPlotGeometry g;
  g.width = width;
  g.height = height;
  g.x_beam = width / 2;
  g.y_aperture = static_cast<int>(std::floor(height * 0.15));
  g.y_specimen = height - 150;
  g.scale_gas = (g.y_specimen - g.y_aperture) / l_a;
  g.y_bulk_top = g.y_specimen + 2;
  // From height - 148 to here is 138 rows, matching kSpecimenRegionRows.
  g.y_bulk_bottom = height - 10;
  return g;
}

}  // namespace vapormc
