// DEPTHMC's Parameters dialog: beam voltage, specimen name, density, tilt,
// trajectory number, take-off angle and the depth-bar choice, each field
// checked on every change; and command 107, which reopens it after a
// rejected value and starts the run after OK.
#pragma once

#include "depthdist/app/depthmc_state.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/dialog_template.h"

namespace depthmc {

enum ParametersControl : int {
  kParametersOk = 1,
  kEoField = 119,
  kNameField = 120,
  kDensityField = 121,
  kTiltField = 122,
  kTrajectoriesField = 123,
  kTakeoffField = 124,
  kBarsYes = 126,
  kBarsNo = 127,
};

const platform::DialogTemplate& ParametersTemplate();

// Shows the dialog once over the main window; the state's result code says
// why it closed. Returns what DialogBox returns (-1: not created).
int ShowParametersDialog(const platform::Window& owner, DepthMcState& state);

// Command 107.
void ParametersCommand(shell::SimulatorFrame& frame, DepthMcState& state);

}  // namespace depthmc
