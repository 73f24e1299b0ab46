// The colour of each X-ray line family in DEPTHMC's pictures: K blue, L green,
// M red.
#pragma once

#include "depthdist/engine/xray_lines.h"
#include "shell/platform/surface.h"

namespace depthmc {

inline constexpr platform::Colour kBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour kGreen = platform::Rgb(0, 255, 0);
inline constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);

inline platform::Colour LineColour(XrayLine line) {
  switch (line) {
    case XrayLine::kK: return kBlue;
    case XrayLine::kL: return kGreen;
    case XrayLine::kM: break;
  }
  return kRed;
}

}  // namespace depthmc
