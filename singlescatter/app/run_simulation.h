// The run in FOILMC's window: the scale choice for a bulk specimen, then
// every attempt drawn segment by segment as the engine computes it, the
// interruption by Escape, the restart question, and the broadening and
// coefficient lines, captured when finished.
#pragma once

#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

// Runs the converted parameters of `state` in the frame's window.
void RunSingleScatteringSimulation(shell::SimulatorFrame& frame, FoilMcState& state);

}  // namespace foilmc
