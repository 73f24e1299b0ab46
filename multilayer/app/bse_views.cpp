#include "multilayer/app/bse_views.h"

#include "multilayer/engine/result_lines.h"
#include "shell/annotations/micron_marker.h"
#include "shell/frame/bse_graphs.h"

namespace layermc {

void ShowBseSpatial(shell::SimulatorFrame& frame, const LayerMcState& state) {
  const BseTally& tally = state.run.tally;
  const shell::BseGraph graph{
      .header = HeaderLine(state.params.run),
      .header_at = {5, 30},
      .title = "BSE Spatial Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -150, .y = 20},
      .decorate =
          [&state](platform::Surface& s) {
            const PlotGeometry& g = state.run.geometry;
            shell::DrawMicronMarker(s, shell::MarkerMode::kSpatialDistribution, g.scale_x, g.scale_y, s.Height() - 40);
            shell::ShowBsCoefficient(s, state.run.tally.bse, state.params.run.tn);
          },
  };
  shell::ShowBseSpatial(frame, graph, shell::SmoothSpatial(tally.pos_bins, tally.neg_bins));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const LayerMcState& state) {
  const BseTally& tally = state.run.tally;
  const shell::BseGraph graph{
      .header = HeaderLine(state.params.run),
      .header_at = {5, 30},
      .title = "BSE Energy Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -140, .y = 40},
      .decorate =
          [&state](platform::Surface& s) { shell::ShowBsCoefficient(s, state.run.tally.bse, state.params.run.tn); },
  };
  shell::ShowBseEnergy(frame, graph, shell::SmoothEnergy(tally.energy_bins));
}

}  // namespace layermc
