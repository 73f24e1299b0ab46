// N(BSE) and E(BSE) at the specimen surface in the frame's window.
#pragma once

#include "shell/plots/surface_bse_graphs.h"

namespace shell {

class SimulatorFrame;

void ShowSurfaceBseSpatial(SimulatorFrame& frame, const SurfaceBseResult& result);
void ShowSurfaceBseEnergy(SimulatorFrame& frame, const SurfaceBseResult& result);

}  // namespace shell
