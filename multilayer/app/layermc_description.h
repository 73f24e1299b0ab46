// LAYERMC's frame: its titles, menu, icon bar, tools, help texts and the
// control ids of the shared dialogs.
#pragma once

#include "shell/frame/simulator_description.h"

namespace layermc {

// Commands of LAYERMC's own menu items, run by the program rather than the frame.
enum LayerCommand : int {
  kParametersCommand = 107,
  kSpatialDistributionCommand = 108,
  kEnergyDistributionCommand = 109,
  kParameterTableCommand = 156,
};

const shell::SimulatorDescription& LayerMcDescription();

}  // namespace layermc
