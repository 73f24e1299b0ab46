/*
 * Derives the backscatter result afresh from the current parameters and run on each call, then
 * leaves the drawing to the shared surface graphs.
 */
#include "singlescatter/app/bse_views.h"

#include "shell/frame/surface_bse_graphs.h"
#include "singlescatter/plots/foil_run_picture.h"

namespace foilmc {

void ShowBseSpatial(shell::SimulatorFrame& frame, const FoilMcState& state) {
  shell::ShowSurfaceBseSpatial(frame, BseResult(state.params, state.run));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const FoilMcState& state) {
  shell::ShowSurfaceBseEnergy(frame, BseResult(state.params, state.run));
}

}  // namespace foilmc
