// RunGasSimulation: the scale choice, the gas column and specimen drawn, the
// primaries run while their trajectories are drawn, the interruption by the
// Escape key, and the result line at the aperture plane.
#pragma once

#include <string>

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace platform {
class Surface;
}

namespace vapormc {

void RunGasSimulation(shell::SimulatorFrame& frame, VaporMcState& state);

// "Specimen :" beside the specimen surface, with Z, W and Rho typed in or the
// library's name.
void DrawSpecimenLabel(platform::Surface& surface, const GasPlotGeometry& geometry,
                       const simcore::MaterialParams& specimen, bool show_name);

// Whites out the 20-pixel side margins from the aperture's row down, where
// trajectories may have been drawn.
void ClearSideMargins(platform::Surface& surface);

}  // namespace vapormc
