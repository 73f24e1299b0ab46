// A trajectory segment on a plot: from (x1, y1) to (x2, y2) in RGB(red, 0, 0),
// red fading with the electron's energy.
#pragma once

#include "shell/platform/surface.h"

namespace shell {

constexpr platform::Colour SegmentColour(int red) { return platform::Rgb(red, 0, 0); }

template <class Segment>
void DrawTrajectorySegment(platform::Surface& surface, const Segment& segment) {
  surface.Line({segment.x1, segment.y1}, {segment.x2, segment.y2}, SegmentColour(segment.red));
}

}  // namespace shell
