// Commands 108 and 109: the backscattered electrons of the last run by exit
// position (N(BSE)) and by exit energy (E(BSE)), smoothed over three bins.
#pragma once

#include <array>

#include "multilayer/app/layermc_state.h"
#include "multilayer/engine/layer_run.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

// Three-bin running means, each sum divided by 3 and truncated. The centre
// bin 0 enters both halves: R is the right (+) side, L the left (-) side.
struct SpatialCurve {
  std::array<int, kSpatialBins> right{};
  std::array<int, kSpatialBins> left{};
};
SpatialCurve SmoothSpatial(const BseTally& tally);
std::array<int, kEnergyBins> SmoothEnergy(const BseTally& tally);

void ShowBseSpatial(shell::SimulatorFrame& frame, const LayerMcState& state);
void ShowBseEnergy(shell::SimulatorFrame& frame, const LayerMcState& state);

}  // namespace layermc
