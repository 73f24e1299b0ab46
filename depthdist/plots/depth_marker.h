// DEPTHMC's scale marker: the longest 1, 2 or 5 times a power of ten
// micrometres that fits into the left half of the window, at the foot of the
// run's plot.
#pragma once

#include <optional>
#include <string_view>

#include "shell/platform/surface.h"

namespace depthmc {

struct DepthMarker {
  double length_um;
  std::string_view label;  // "2 um"
};

// The first of 1000 um down to 0.001 um whose length times `scale` (pixels
// per micrometre) is at most half of `width`; none when even 0.001 um is not.
std::optional<DepthMarker> ChooseDepthMarker(int width, double scale);

// The bar from (20, H - 30) with its label at (30, H - 25); with
// `with_depth_bar` also the same length upward, an L-shaped scale.
void DrawDepthMarker(platform::Surface& surface, double scale, bool with_depth_bar);

}  // namespace depthmc
