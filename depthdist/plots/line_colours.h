// The colour of each X-ray line family in DEPTHMC's pictures: K blue, L green,
// M red.
#pragma once

#include "depthdist/engine/xray_lines.h"
#include "shell/platform/surface.h"

namespace depthmc {

inline platform::Colour LineColour(XrayLine line) {
  switch (line) {
    case XrayLine::kK: return platform::kBlue;
    case XrayLine::kL: return platform::kGreen;
    case XrayLine::kM: break;
  }
  return platform::kRed;
}

}  // namespace depthmc
