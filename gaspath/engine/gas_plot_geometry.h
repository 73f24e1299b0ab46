// Pixel layout of a VAPORMC trajectory plot: the gas column from the final
// aperture down to the specimen surface, and the specimen region below it.
#pragma once

namespace vapormc {

struct GasPlotGeometry {
  int width = 0;         // client width, pixels
  int height = 0;        // client height, pixels (the icon-bar strip included)
  int x_beam = 0;        // column of the beam axis
  int y_aperture = 0;    // row of the aperture plane
  int y_specimen = 0;    // row of the specimen surface
  double scale_gas = 0;  // pixels per angstrom of the gas column, both ways
  int y_bulk_top = 0;    // top row of the specimen region
  int y_bulk_bottom = 0; // its bottom row
};

// The layout for a client of width x height and a gas path of l_a angstrom.
GasPlotGeometry ComputeGasPlotGeometry(int width, int height, double l_a);

// Rows of the specimen region, which shows bulk_depth angstrom at 138 / bulk_depth
// pixels per angstrom.
inline constexpr int kSpecimenRegionRows = 138;

}  // namespace vapormc
