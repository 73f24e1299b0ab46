// The "Specimen" button: the material library's dialogs for the slot the
// parameters dialog shows.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

void ShowMaterialSelection(shell::SimulatorFrame& frame, LayerMcState& state);

}  // namespace layermc
