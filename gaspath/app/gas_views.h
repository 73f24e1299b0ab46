// The views that replace the trajectory plot after a run, from its tallies:
// the beam profile at the specimen with the unscattered fraction (command
// 163), and N(BSE) and E(BSE) at the aperture plane (commands 111 and 112).
// Each is captured for Save As, Print and Copy.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

// Rows of the three views for a client of `height`: the top of the graph,
// its baseline and the height between them.
struct ViewRows {
  int y_top = 0;
  int y0 = 0;
  int h = 0;
};
ViewRows ComputeViewRows(int height);

// Pixels above the baseline of a bar of relative value m, on the
// logarithmic scale where m = 1 gives 0.99 h.
int ProfileBarHeight(double m, int h);

void ShowBeamProfile(shell::SimulatorFrame& frame, const VaporMcState& state);
void ShowBseSpatialAtAperture(shell::SimulatorFrame& frame, const VaporMcState& state);
void ShowBseEnergyAtAperture(shell::SimulatorFrame& frame, const VaporMcState& state);

}  // namespace vapormc
