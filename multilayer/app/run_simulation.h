// The run in LAYERMC's window: the scale choice, then every attempt drawn
// segment by segment as the engine computes it, the interruption by Escape,
// the restart question and the coefficient line, captured when finished.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"
#include "multilayer/plots/layer_run_picture.h"

namespace layermc {

// Runs the converted parameters of `state` in the frame's window.
void RunSimulation(shell::SimulatorFrame& frame, LayerMcState& state);

}  // namespace layermc
