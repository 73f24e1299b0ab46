// "PARAMETERS_DLG" of VAPORMC: beam, gas and specimen on one page, every
// field checked on every change; a rejected value closes the dialog with the
// reason in param_state.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

enum GasParametersControl : int {
  kParametersOkButton = 1,
  kEoField = 121,
  kPressureField = 122,
  kPathLengthField = 123,
  kTrajectoriesField = 124,
  kAtomicNumberField = 125,
  kAtomicWeightField = 126,
  kDensityField = 127,
  kGasNameField = 151,
};

// Copies the texts the dialog edits into their backups.
void SaveDialogBackups(GasParameterStore& params);

// Opens the dialog once; returns what DialogBox returned (-1 when it could
// not be created).
int ShowGasParametersDialog(shell::SimulatorFrame& frame, VaporMcState& state);

}  // namespace vapormc
