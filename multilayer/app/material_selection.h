// The "Specimen" button: the material library's dialogs for the slot the
// parameters dialog shows.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/material_dialogs.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

// LAYERMC's material library: "data.blk" with its three values.
const shell::LibraryDefinition& MaterialLibraryDefinition();

void ShowMaterialSelection(shell::SimulatorFrame& frame, LayerMcState& state);

}  // namespace layermc
