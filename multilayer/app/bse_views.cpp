#include "multilayer/app/bse_views.h"

#include "multilayer/engine/result_lines.h"
#include "shell/frame/surface_bse_graphs.h"

namespace layermc {
namespace {

shell::SurfaceBseResult GraphResult(const LayerMcState& state) {
  const BseTally& t = state.run.tally;
  return {.header = HeaderLine(state.params.run),
          .pos_bins = t.pos_bins,
          .neg_bins = t.neg_bins,
          .energy_bins = t.energy_bins,
          .scale_x = state.run.geometry.scale_x,
          .scale_y = state.run.geometry.scale_y,
          .bse = t.bse,
          .tn = state.params.run.tn};
}

}  // namespace

void ShowBseSpatial(shell::SimulatorFrame& frame, const LayerMcState& state) {
  shell::ShowSurfaceBseSpatial(frame, GraphResult(state));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const LayerMcState& state) {
  shell::ShowSurfaceBseEnergy(frame, GraphResult(state));
}

}  // namespace layermc
