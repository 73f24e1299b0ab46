// Pixel layout of a FOILMC plot, computed from the client size of the window
// (or the size mcsim is given), the mode and the depth of the modelled region.
#pragma once

namespace foilmc {

struct FoilPlotGeometry {
  int width = 0;       // client width, pixels
  int height = 0;      // client height, pixels (the icon-bar strip included)
  int x_beam = 0;      // column where the beam enters
  int y_surface = 0;   // row of the specimen surface
  int y_bottom = 0;    // row of the bottom of the region: the foil's exit face or the plotted depth
  double scale_y = 0;  // pixels per angstrom of depth
  double scale_x = 0;  // pixels per angstrom across; the plot is isotropic
};

// A bulk specimen fills the plot down to 40 pixels above its foot; a foil is
// drawn at height / 1000 pixels per angstrom of thickness, no lower than that.
// region_depth is the bulk's plotted depth or the foil's thickness, angstrom.
FoilPlotGeometry ComputeFoilPlotGeometry(int width, int height, bool bulk_mode, double thickness,
                                         double region_depth);

}  // namespace foilmc
