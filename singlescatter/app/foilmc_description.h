// FOILMC's frame: its titles, menu, icon bar, tools, help texts and the
// control ids of the shared dialogs.
#pragma once

#include "shell/frame/simulator_description.h"

namespace foilmc {

// Commands of FOILMC's own menu items, run by the program rather than the frame.
enum FoilCommand : int {
  kMaterialLibraryCommand = 107,
  kParametersCommand = 108,
  kSpatialDistributionCommand = 109,
  kEnergyDistributionCommand = 110,
  // "&Gas..." would start the gas calculator, which FOILMC has no use for.
  kGasCalculatorCommand = 111,
};

const shell::SimulatorDescription& FoilMcDescription();

}  // namespace foilmc
