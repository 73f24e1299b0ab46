// The incident beam over a run's plot: its last 10 pixel rows down to where
// it enters, in red, leaning `offset` pixels to the left at the top for a
// tilted beam.
#pragma once

#include "shell/platform/surface.h"

namespace shell {

inline void DrawIncidentBeam(platform::Surface& surface, platform::Point entry, int offset) {
  surface.Line({entry.x - offset, entry.y - 10}, entry, platform::kRed);
}

}  // namespace shell
