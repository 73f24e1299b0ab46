// Commands 108 and 109: the backscattered electrons of the last run by exit
// position (N(BSE)) and by exit energy (E(BSE)).
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

void ShowBseSpatial(shell::SimulatorFrame& frame, const LayerMcState& state);
void ShowBseEnergy(shell::SimulatorFrame& frame, const LayerMcState& state);

}  // namespace layermc
