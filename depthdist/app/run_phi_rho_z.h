// DEPTHMC's run in its window: the data lookups, the engine's run drawn as it
// happens (header, surface and beam, scale, line legend, photon dots,
// progress, depth bars) and the BS coefficient at the end.
#pragma once

#include "depthdist/app/depthmc_state.h"
#include "shell/frame/simulator_frame.h"

namespace depthmc {

// A run that ends before its trajectories (a data file missing, no line
// excitable) leaves the plot existing with the cleared window as its image,
// so repaints, Save As, Print and Copy work on a blank picture, and the
// previous run's distributions for the curves.
void RunPhiRhoZ(shell::SimulatorFrame& frame, DepthMcState& state);

}  // namespace depthmc
