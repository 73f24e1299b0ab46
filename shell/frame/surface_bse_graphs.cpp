#include "shell/frame/surface_bse_graphs.h"

#include "shell/annotations/micron_marker.h"
#include "shell/frame/bse_graphs.h"

namespace shell {

void ShowSurfaceBseSpatial(SimulatorFrame& frame, const SurfaceBseResult& result) {
  const BseGraph graph{
      .header = result.header,
      .header_at = {5, 30},
      .title = "BSE Spatial Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -150, .y = 20},
      .decorate =
          [&result](platform::Surface& s) {
            DrawMicronMarker(s, MarkerMode::kSpatialDistribution, result.scale_x, result.scale_y, s.Height() - 40);
            ShowBsCoefficient(s, result.bse, result.tn);
          },
  };
  ShowBseSpatial(frame, graph, SmoothSpatial(result.pos_bins, result.neg_bins));
}

void ShowSurfaceBseEnergy(SimulatorFrame& frame, const SurfaceBseResult& result) {
  const BseGraph graph{
      .header = result.header,
      .header_at = {5, 30},
      .title = "BSE Energy Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -140, .y = 40},
      .decorate = [&result](platform::Surface& s) { ShowBsCoefficient(s, result.bse, result.tn); },
  };
  ShowBseEnergy(frame, graph, SmoothEnergy(result.energy_bins));
}

}  // namespace shell
