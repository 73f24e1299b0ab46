/*
 * Fits the layer stack between the surface row and a fixed bottom margin, with one scale for both
 * axes. The store overload gathers the thicknesses and passes them on.
 */
#include "multilayer/engine/plot_geometry.h"

#include <cmath>
#include <cstdlib>

namespace layermc {

PlotGeometry ComputePlotGeometry(int width, int height, int ln,
                                 const std::array<double, kLayerSlots>& thick) {
  PlotGeometry g;
  g.width = std::abs(width);
  g.height = std::abs(height);
  g.x_beam = static_cast<int>(std::floor(g.width / 2.0));
  g.y_surface = static_cast<int>(std::floor(g.height * 0.15));
  g.top_y[0] = g.y_surface;
  g.bottom_y[ln] = g.height - 40;
  double total = 0;
  for (int i = 0; i <= ln; ++i) total += thick[i];
  // Both end rows must be set before this. For height 600 they are 90 and 560, so a total of 18800
  // angstrom gives 0.025 pixels per angstrom.
  g.scale_y = (g.bottom_y[ln] - g.top_y[0]) / total;
  for (int i = 0; i < ln; ++i) {
    // At that scale a first film of 1500 angstrom ends at 127.5, cut to row 127. The substrate's
    // bottom row stays fixed and absorbs the lost fractions.
    g.bottom_y[i] = static_cast<int>(std::trunc(g.top_y[i] + thick[i] * g.scale_y));
    g.top_y[i + 1] = g.bottom_y[i];
  }
  g.scale_x = g.scale_y * 1.0;
  return g;
}

PlotGeometry ComputePlotGeometry(int width, int height, const ParameterStore& params) {
  const int ln = params.run.ln;
  std::array<double, kLayerSlots> thick{};
  for (int i = 0; i <= ln; ++i) thick[i] = params.layers[i].thickness;
  return ComputePlotGeometry(width, height, ln, thick);
}

}  // namespace layermc
