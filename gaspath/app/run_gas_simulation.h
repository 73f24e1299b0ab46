// RunGasSimulation: the scale choice, the gas column and specimen drawn, the
// primaries run while their trajectories are drawn, the interruption by the
// Escape key, and the result line at the aperture plane.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"
#include "gaspath/plots/gas_run_picture.h"

namespace vapormc {

void RunGasSimulation(shell::SimulatorFrame& frame, VaporMcState& state);

}  // namespace vapormc
