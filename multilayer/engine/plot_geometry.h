// Pixel layout of a trajectory plot, computed from the client size of the
// window (or the size mcsim is given) and the layer thicknesses.
#pragma once

#include <array>

#include "multilayer/engine/parameter_store.h"

namespace layermc {

struct PlotGeometry {
  int width = 0;       // client width, pixels
  int height = 0;      // client height, pixels (the icon-bar strip included)
  int x_beam = 0;      // column where the beam enters
  int y_surface = 0;   // row of the specimen surface
  std::array<int, kLayerSlots> top_y{};     // row of the top of layer i
  std::array<int, kLayerSlots> bottom_y{};  // row of its bottom, = top_y[i + 1]
  double scale_y = 0;  // pixels per angstrom of depth
  double scale_x = 0;  // pixels per angstrom across; the plot is isotropic
};

// Layout of layers 0 to ln whose working thicknesses (angstrom, the
// substrate's being its plotted depth) are `thick`. Film rows are truncated
// one after another from the row above.
PlotGeometry ComputePlotGeometry(int width, int height, int ln,
                                 const std::array<double, kLayerSlots>& thick);

// The layout of the working thicknesses of the store's layers 0 to LN.
PlotGeometry ComputePlotGeometry(int width, int height, const ParameterStore& params);

}  // namespace layermc
