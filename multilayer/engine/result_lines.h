// The text lines a LAYERMC run prints on its plot.
#pragma once

#include <string>

#include "multilayer/engine/parameter_store.h"

namespace layermc {

// "  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=199", the texts exactly as typed.
std::string HeaderLine(const RunParams& run);

}  // namespace layermc
