// The Specimen Selection dialog: a periodic table of push buttons, one per
// element; the element picked sets the specimen from the X-ray data files.
#pragma once

#include "depthdist/app/depthmc_state.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/dialog_template.h"

namespace depthmc {

// The button of element Z has id 139 + Z (140 "H" .. 231 "U").
inline constexpr int kElementButtonBase = 139;

const platform::DialogTemplate& SpecimenSelectionTemplate();

// Command 139. A system-menu close keeps the previous specimen; a missing or
// unusable data file is reported by name and leaves silicon.
void SpecimenSelectionCommand(shell::SimulatorFrame& frame, DepthMcState& state);

}  // namespace depthmc
