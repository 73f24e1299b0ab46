/*
 * Describes each of the two graphs in a BseGraph and passes it with the smoothed bins to the
 * shared drawing functions. The decorate callbacks hold the result by reference, which is enough
 * because they run inside the drawing call.
 */
#include "shell/plots/surface_bse_graphs.h"

#include "shell/annotations/micron_marker.h"
#include "shell/plots/bse_graphs.h"

namespace shell {

void DrawSurfaceBseSpatial(platform::Surface& surface, const SurfaceBseResult& result) {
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
  // The positive bins go first, as SmoothSpatial takes the centre bin and the length from them.
  DrawBseSpatial(surface, graph, SmoothSpatial(result.pos_bins, result.neg_bins));
}

void DrawSurfaceBseEnergy(platform::Surface& surface, const SurfaceBseResult& result) {
  const BseGraph graph{
      .header = result.header,
      .header_at = {5, 30},
      .title = "BSE Energy Distribution at Specimen Surface",
      .title_at = {.x_from_beam = -140, .y = 40},
      .decorate = [&result](platform::Surface& s) { ShowBsCoefficient(s, result.bse, result.tn); },
  };
  DrawBseEnergy(surface, graph, SmoothEnergy(result.energy_bins));
}

}  // namespace shell
