#include "singlescatter/app/bse_views.h"

#include "shell/frame/surface_bse_graphs.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc {
namespace {

// The last run's header names the specimen when the run did.
shell::SurfaceBseResult GraphResult(const FoilMcState& state) {
  const FoilTally& t = state.run.tally;
  return {.header = FoilHeaderLine(state.params, state.params.name_shown),
          .pos_bins = t.pos_bins,
          .neg_bins = t.neg_bins,
          .energy_bins = t.energy_bins,
          .scale_x = state.run.geometry.scale_x,
          .scale_y = state.run.geometry.scale_y,
          .bse = t.bse,
          .tn = state.params.n};
}

}  // namespace

void ShowBseSpatial(shell::SimulatorFrame& frame, const FoilMcState& state) {
  shell::ShowSurfaceBseSpatial(frame, GraphResult(state));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const FoilMcState& state) {
  shell::ShowSurfaceBseEnergy(frame, GraphResult(state));
}

}  // namespace foilmc
