// "PARAMETERS_DLG" of FOILMC: the Bulk/Foil choice, the beam, the material,
// the foil thickness, the tilt and the trajectory count, every field checked
// on every change; a rejected value closes the dialog with the reason in
// param_state.
#pragma once

#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

enum ParametersControl : int {
  kEoField = 123,
  kAtomicNumberField = 124,
  kAtomicWeightField = 125,
  kDensityField = 126,
  kThicknessField = 127,
  kTrajectoriesField = 128,
  kTiltField = 129,
  kBulkRadio = 131,
  kFoilRadio = 132,
  kParametersOkButton = 1,
};

// Opens the dialog once in the mode of state.params.bulk_mode; returns what
// DialogBox returned (-1 when it could not be created).
int ShowParametersDialog(shell::SimulatorFrame& frame, FoilMcState& state);

}  // namespace foilmc
