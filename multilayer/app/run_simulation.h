// The run in LAYERMC's window: the scale choice, then every attempt drawn
// segment by segment as the engine computes it, the interruption by Escape,
// the restart question and the coefficient line, captured when finished.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

// Runs the converted parameters of `state` in the frame's window.
void RunSimulation(shell::SimulatorFrame& frame, LayerMcState& state);

// The label of film `film` (0 for the first) of `thickness` angstrom:
// "1500 A", or "50 A (2)" when listed below the substrate line.
std::string FilmLabel(double thickness, int film, bool listed_below);

}  // namespace layermc
