// Command 107, "MAGSELECTION_DLG": the zooming-out factor F of the specimen
// view, which takes effect at the next run.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

inline constexpr int kZoomFactorField = 129;

void ZoomFactorCommand(shell::SimulatorFrame& frame, VaporMcState& state);

}  // namespace vapormc
