/*
 * Both commands pack the stored parameters and the last run's tallies into one BseResult and leave
 * the drawing to the shell's surface graphs.
 */
#include "multilayer/app/bse_views.h"

#include "shell/frame/surface_bse_graphs.h"
#include "multilayer/plots/layer_run_picture.h"

namespace layermc {

void ShowBseSpatial(shell::SimulatorFrame& frame, const LayerMcState& state) {
  shell::ShowSurfaceBseSpatial(frame, BseResult(state.params, state.run));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const LayerMcState& state) {
  shell::ShowSurfaceBseEnergy(frame, BseResult(state.params, state.run));
}

}  // namespace layermc
