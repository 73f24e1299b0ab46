/*
 * Picks a scale bar from a fixed table and draws it with its label, and writes the coefficient
 * line on the same text row. The choice and the drawing both go through BarEnd, so the column
 * tested for fitting is the one the bar is drawn to.
 */
#include "shell/annotations/micron_marker.h"

#include <array>
#include <cmath>
#include <string>

#include "physics/number_text.h"
#include "shell/platform/surface.h"

namespace shell {
namespace {

// Lengths are in angstrom, 10000 to the micron. The descending order must be kept, because the
// search stops at the first fit.
constexpr std::array<MicronMarker, 19> kMarkers = {{
    {10000000, "1000 microns"}, {5000000, "500 microns"},  {2000000, "200 microns"},
    {1000000, "100 microns"},   {500000, "50 microns"},    {200000, "20 microns"},
    {100000, "10 microns"},     {50000, "5 microns"},      {20000, "2 microns"},
    {10000, "1 micron"},        {5000, "0.5 microns"},     {2000, "0.2 microns"},
    {1000, "0.1 microns"},      {500, "0.05 microns"},     {200, "0.02 microns"},
    {100, "0.01 microns"},      {50, "0.005 microns"},     {20, "0.002 microns"},
    {10, "0.001 microns"},
}};

constexpr int kMargin = 20;

int BarEnd(double length, double scale_x) { return static_cast<int>(std::floor(kMargin + length * scale_x)); }

}  // namespace

std::span<const MicronMarker> MicronMarkerTable() { return kMarkers; }

const MicronMarker* ChooseMicronMarker(double half_width, double scale_x) {
  for (const MicronMarker& marker : kMarkers) {
    // With a half width of 320 and a scale of 3.01e-5, 1000 microns would end at column 321, so
    // 500 microns, ending at 170, is chosen.
    if (BarEnd(marker.length_angstrom, scale_x) <= half_width) return &marker;
  }
  return nullptr;
}

void DrawMicronMarker(platform::Surface& surface, MarkerMode mode, double scale_x, double scale_y,
                      int base_row) {
  if (mode == MarkerMode::kEnergyDistribution) return;
  const MicronMarker* marker = ChooseMicronMarker(surface.Width() / 2.0, scale_x);
  if (marker == nullptr) return;
  const int row = base_row + 5;
  surface.Line({kMargin, row}, {BarEnd(marker->length_angstrom, scale_x), row}, platform::kBlack);
  surface.TextOut({30, surface.Height() - 25}, marker->label, platform::kBlack);
  if (mode == MarkerMode::kTrajectoryPlot) {
    const int rise = static_cast<int>(std::floor(marker->length_angstrom * scale_y));
    // Rows count downward, so the depth bar rises by subtraction.
    surface.Line({kMargin, row}, {kMargin, row - rise}, platform::kBlack);
  }
}

void ShowBsCoefficient(platform::Surface& surface, long bse, long tn) {
  surface.TextOut({330, surface.Height() - 25}, mcphysics::BsCoefficientLine(bse, tn), platform::kBlack);
}

}  // namespace shell
