// Command 110: the parameters dialog's driver, the checks on confirmation and
// the run that a confirmed dialog starts.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

void GasParametersCommand(shell::SimulatorFrame& frame, VaporMcState& state);

}  // namespace vapormc
