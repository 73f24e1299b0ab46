// The scale bar at the foot of a plot: the longest 1, 2 or 5 times a power of
// ten micrometres that fits into the left half of the window, with its label.
#pragma once

#include <span>
#include <string_view>

namespace platform {
class Surface;
}

namespace shell {

struct MicronMarker {
  double length_angstrom;
  std::string_view label;
};

// From 1000 microns down to 0.001 microns, longest first.
std::span<const MicronMarker> MicronMarkerTable();

// The first marker whose bar, with its 20-pixel margin, floor(20 + L x
// scale_x), is not wider than `half_width`; nullptr when even the shortest
// is.
const MicronMarker* ChooseMicronMarker(double half_width, double scale_x);

enum class MarkerMode { kTrajectoryPlot = 0, kSpatialDistribution = 1, kEnergyDistribution = 2 };

// Draws the bar in black from (20, base_row + 5) and its label at (30,
// height - 25), where the width and height are the surface's (the client
// area's). The trajectory plot adds the same length upward on its depth
// scale; the energy distribution has no marker.
void DrawMicronMarker(platform::Surface& surface, MarkerMode mode, double scale_x, double scale_y,
                      int base_row);

// "BS coefficient = 23.62%" for bse backscattered out of tn, in black at
// (330, height - 25).
void ShowBsCoefficient(platform::Surface& surface, long bse, long tn);

}  // namespace shell
