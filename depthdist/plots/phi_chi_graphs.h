// DEPTHMC's phi(rho z) and f(chi) curves of a run: one box per line family
// K, L and M, with the range and the take-off angle below.
#pragma once

#include <string>

#include "depthdist/engine/depth_run.h"

namespace platform {
class Surface;
}

namespace depthmc {

// Box layout from the client size: top and row height 0.2 H, left margin
// W/34, box width W/3.4, three rows a box, 50 bins across.
struct GraphGeometry {
  int top = 0;
  int left = 0;
  int box_width = 0;
  int row_height = 0;
  int pitch = 0;
  int bottom = 0;
  int bin_width = 0;
  double legend_offset = 0;
};

GraphGeometry ComputeGraphGeometry(int width, int height);

// What the curves are drawn from: a run's distributions with the specimen,
// header and take-off angle it ran with.
struct PhiChiSource {
  const DepthRun& run;
  const mcphysics::Material& specimen;
  const std::string& header;
  const std::string& takeoff_text;
  double takeoff = 0;  // degrees
};

// On a white client-sized surface. Lines that were not run, or generated
// nothing at the surface, draw no curves; f(chi) needs a line energy and a
// take-off angle strictly between 0 and 90 degrees.
void DrawPhiChiGraphs(platform::Surface& surface, const PhiChiSource& source);

}  // namespace depthmc
