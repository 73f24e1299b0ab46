// DEPTHMC's frame: titles, menu, icon bar and hints, tools, help boxes, print
// job name and the control ids of the shared dialogs; and the ids of its own
// commands.
#pragma once

#include "shell/frame/simulator_description.h"

namespace depthmc {

enum DepthMcCommand : int {
  kParametersCommand = 107,
  kPhiChiCommand = 108,
  kSpecimenCommand = 139,
};

const shell::SimulatorDescription& DepthMcDescription();

}  // namespace depthmc
