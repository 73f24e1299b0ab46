// The gas library on "data.gas" (command 108) and the specimen library on
// "data.blk" (command 109): the shared library dialogs with VAPORMC's definitions,
// applied to the gas and to the specimen of the parameter store.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/material_dialogs.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

const shell::LibraryDefinition& GasLibraryDefinition();
const shell::LibraryDefinition& SpecimenLibraryDefinition();

// Neither starts a run. The specimen's values from the library set its
// library flag; the gas has none.
void GasLibraryCommand(shell::SimulatorFrame& frame, VaporMcState& state);
void SpecimenLibraryCommand(shell::SimulatorFrame& frame, VaporMcState& state);

}  // namespace vapormc
