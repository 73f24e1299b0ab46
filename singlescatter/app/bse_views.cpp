#include "singlescatter/app/bse_views.h"

#include "shell/annotations/micron_marker.h"
#include "shell/frame/bse_graphs.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc {
namespace {

// The header of the last run, naming the specimen when the run did.
std::string GraphHeader(const FoilMcState& state) { return FoilHeaderLine(state.params, state.params.name_shown); }

}  // namespace

void ShowBseSpatial(shell::SimulatorFrame& frame, const FoilMcState& state) {
  const FoilTally& tally = state.run.tally;
  const shell::BseGraph graph{
      .header = GraphHeader(state),
      .header_at = {5, 30},
      .title = "BSE Spatial Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -150, .y = 20},
      .decorate =
          [&state](platform::Surface& s) {
            const FoilPlotGeometry& g = state.run.geometry;
            shell::DrawMicronMarker(s, shell::MarkerMode::kSpatialDistribution, g.scale_x, g.scale_y, s.Height() - 40);
            shell::ShowBsCoefficient(s, state.run.tally.bse, state.params.n);
          },
  };
  shell::ShowBseSpatial(frame, graph, shell::SmoothSpatial(tally.pos_bins, tally.neg_bins));
}

void ShowBseEnergy(shell::SimulatorFrame& frame, const FoilMcState& state) {
  const FoilTally& tally = state.run.tally;
  const shell::BseGraph graph{
      .header = GraphHeader(state),
      .header_at = {5, 30},
      .title = "BSE Energy Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -140, .y = 40},
      .decorate = [&state](platform::Surface& s) { shell::ShowBsCoefficient(s, state.run.tally.bse, state.params.n); },
  };
  shell::ShowBseEnergy(frame, graph, shell::SmoothEnergy(tally.energy_bins));
}

}  // namespace foilmc
