// "PARAMETERS_DLG": the beam, the run and one layer slot per page, every
// field checked on every change; a rejected value closes the dialog with the
// reason in param_state.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

enum ParametersControl : int {
  kEoField = 121,
  kTiltField = 122,
  kTrajectoriesField = 123,
  kFilmCountField = 124,
  kPageLabelField = 125,
  kNameField = 126,
  kSpecimenButton = 127,
  kAtomicNumberField = 128,
  kAtomicWeightField = 129,
  kDensityField = 130,
  kThicknessField = 131,
  kNextButton = 132,
  kPrevButton = 133,
  kParametersOkButton = 153,
};

// Opens the dialog once on the slot of state.dialog_slot; returns what
// DialogBox returned (-1 when it could not be created).
int ShowParametersDialog(shell::SimulatorFrame& frame, LayerMcState& state);

}  // namespace layermc
