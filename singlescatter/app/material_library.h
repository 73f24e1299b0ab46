// Command 107: the material library on "data.blk" for FOILMC's one material.
#pragma once

#include "shell/frame/material_dialogs.h"
#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

// FOILMC's material library: "data.blk" with its three values.
const shell::LibraryDefinition& MaterialLibraryDefinition();

void MaterialLibraryCommand(shell::SimulatorFrame& frame, FoilMcState& state);

}  // namespace foilmc
