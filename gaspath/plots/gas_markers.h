// The two scale markers of a VAPORMC plot: the gas column's in millimetres
// and the specimen region's, each the longest bar of its table that fits into
// a tenth of the window's width.
#pragma once

#include <span>
#include <string_view>

namespace platform {
class Surface;
}

namespace vapormc {

struct ScaleLength {
  double length_angstrom;
  std::string_view label;
};

std::span<const ScaleLength> GasMarkerTable();       // 100 mm down to 0.01 mm
std::span<const ScaleLength> SpecimenMarkerTable();  // 10 mm down to 0.001 microns

// The first length whose bar, floor(length x scale + 20) pixels with the
// 20-pixel margin, is not longer than `limit`; nullptr when none is.
const ScaleLength* ChooseScaleLength(std::span<const ScaleLength> table, double scale, double limit);

// The gas marker over the row `y_specimen` (the specimen surface on the
// trajectory plot, height - 40 on the N(BSE) view): a bar to the right and
// up, its label above it. Nothing when no length fits.
void DrawGasMarker(platform::Surface& surface, double scale_gas, int y_specimen);

// The specimen marker under the surface row: a bar to the right and down.
void DrawSpecimenMarker(platform::Surface& surface, double scale_b, int y_specimen);

}  // namespace vapormc
