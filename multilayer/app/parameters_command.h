// Command 107: the parameters dialog, reopened on the same page after every
// rejected value or library visit, and the run once it is confirmed.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

void ParametersCommand(shell::SimulatorFrame& frame, LayerMcState& state);

}  // namespace layermc
