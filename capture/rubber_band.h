// The rubber band of a capture: the rectangle from the press point to the
// current point in dashes of 3 pixels that alternately invert the screen
// and leave it alone, so that drawing the same band again restores it.
#pragma once

#include <vector>

#include "shell/platform/geometry.h"

namespace snapimg {

struct Segment {
  platform::Point from, to;  // `to` excluded
};

// The inverting dashes, in screen coordinates: both horizontal edges from
// x0 toward x1, then both vertical edges from y0 toward y1, each starting
// with an inverting dash; the rest after the full dashes inverts when the
// alternation has come round to inverting.
std::vector<Segment> RubberBandDashes(platform::Point p0, platform::Point p1);

// Draws the band on the whole display.
void DrawRubberBand(platform::Point p0, platform::Point p1);

}  // namespace snapimg
