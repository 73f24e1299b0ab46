// VAPORMC's frame: its titles, menu, icon bar, tools, help texts and the
// control ids of the shared dialogs.
#pragma once

#include "shell/frame/simulator_description.h"

namespace vapormc {

// Commands of VAPORMC's own menu items, run by the program rather than the frame.
enum VaporCommand : int {
  kZoomFactorCommand = 107,
  kGasLibraryCommand = 108,
  kSpecimenLibraryCommand = 109,
  kParametersCommand = 110,
  kSpatialDistributionCommand = 111,
  kEnergyDistributionCommand = 112,
  kBeamProfileCommand = 163,
};

const shell::SimulatorDescription& VaporMcDescription();

}  // namespace vapormc
