// Commands 109 and 110: the backscattered electrons of the last bulk run by
// exit position (N(BSE)) and by exit energy (E(BSE)).
#pragma once

#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

void ShowBseSpatial(shell::SimulatorFrame& frame, const FoilMcState& state);
void ShowBseEnergy(shell::SimulatorFrame& frame, const FoilMcState& state);

}  // namespace foilmc
