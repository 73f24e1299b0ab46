// The graphs of the backscattered electrons of a run: their number by exit
// position (N(BSE)) and by exit energy (E(BSE)), smoothed over three bins.
// The program gives the header, the title and its place, and draws its own
// marker and result line.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "shell/platform/surface.h"

namespace shell {

// Three-bin running means, each sum divided by 3 and truncated; the end bins
// stay as they are. The centre bin (pos_bins[0]) enters both halves: right
// is the + side, left the - side (neg_bins[k] is bin -k; neg_bins[0] unused).
struct SpatialCurve {
  std::vector<int> right;
  std::vector<int> left;
};
SpatialCurve SmoothSpatial(std::span<const std::int64_t> pos_bins, std::span<const std::int64_t> neg_bins);
std::vector<int> SmoothEnergy(std::span<const std::int64_t> energy_bins);

// A place of a graph's title: columns from the beam column, and rows below
// the graph's baseline or, when from_bottom, above the client's bottom edge.
struct TitlePlace {
  int x_from_beam = 0;
  int y = 0;
  bool from_bottom = false;
};

struct BseGraph {
  std::string header;  // drawn in black at header_at
  platform::Point header_at;
  std::string title;  // "BSE Spatial Distribution at Specimen Surface"
  TitlePlace title_at;
  // Drawn after the axes and the title, before the curve: the program's
  // scale marker and result line. May be empty.
  std::function<void(platform::Surface&)> decorate;
};

// Each draws the graph of `curve` on a white `surface` (a client area).
void DrawBseSpatial(platform::Surface& surface, const BseGraph& graph, const SpatialCurve& curve);
void DrawBseEnergy(platform::Surface& surface, const BseGraph& graph, const std::vector<int>& curve);

}  // namespace shell
