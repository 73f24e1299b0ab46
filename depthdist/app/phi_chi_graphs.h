// The phi(rho z) and f(chi) curves of the last run: one box per line family
// K, L and M, with the range and the take-off angle below.
#pragma once

#include "depthdist/app/depthmc_state.h"
#include "shell/frame/simulator_frame.h"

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

// Command 108. Lines that were not run, or generated nothing at the surface,
// draw no curves; f(chi) needs a line energy and the last run's take-off
// angle strictly between 0 and 90 degrees.
void ShowPhiChiGraphs(shell::SimulatorFrame& frame, const DepthMcState& state);

}  // namespace depthmc
