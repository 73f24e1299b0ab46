// Command 108: the parameters dialog, reopened after every rejected value in
// the mode that was showing, and the run once it is confirmed and valid.
#pragma once

#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

void FoilParametersCommand(shell::SimulatorFrame& frame, FoilMcState& state);

}  // namespace foilmc
