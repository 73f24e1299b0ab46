/*
 * Picks a round length for the scale marker from a fixed table and draws it with its label near
 * the bottom left corner. The choice depends on the window's width and the plot's scale, and
 * nothing is drawn when no entry fits.
 */
#include "depthdist/plots/depth_marker.h"

#include <array>

namespace depthmc {
namespace {

// Must stay sorted from long to short, because ChooseDepthMarker takes the first entry that fits.
constexpr std::array<DepthMarker, 19> kMarkers = {{{1000, "1000 um"}, {500, "500 um"},   {200, "200 um"},
                                                   {100, "100 um"},   {50, "50 um"},     {20, "20 um"},
                                                   {10, "10 um"},     {5, "5 um"},       {2, "2 um"},
                                                   {1, "1 um"},       {0.5, "0.5 um"},   {0.2, "0.2 um"},
                                                   {0.1, "0.1 um"},   {0.05, "0.05 um"}, {0.02, "0.02 um"},
                                                   {0.01, "0.01 um"}, {0.005, "0.005 um"}, {0.002, "0.002 um"},
                                                   {0.001, "0.001 um"}}};

}  // namespace

std::optional<DepthMarker> ChooseDepthMarker(int width, double scale) {
  const double half = width / 2.0;
  for (const DepthMarker& m : kMarkers)
    if (m.length_um * scale <= half) return m;
  return std::nullopt;
}

void DrawDepthMarker(platform::Surface& surface, double scale, bool with_depth_bar) {
  const std::optional<DepthMarker> marker = ChooseDepthMarker(surface.Width(), scale);
  if (!marker) return;
  const int h = surface.Height();
  const int length = static_cast<int>(marker->length_um * scale);
  surface.Line({20, h - 30}, {20 + length, h - 30}, platform::kBlack);
  if (with_depth_bar) surface.Line({20, h - 30}, {20, h - 30 - length}, platform::kBlack);
  surface.TextOut({30, h - 25}, marker->label, platform::kBlack);
}

}  // namespace depthmc
