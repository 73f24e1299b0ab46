/*
 * Draws the fixed parts of a run's picture and gathers its results for the graphs.
 * DrawAttemptStart lays out header, surface, film boundaries, beam and marker from the attempt's
 * geometry, which a restart with a deeper plot changes. DrawRunEnd later overwrites single texts
 * on the same surface, so it relies on the positions the start used.
 */
#include "multilayer/plots/layer_run_picture.h"

#include "multilayer/engine/result_lines.h"
#include "physics/round_half_up.h"
#include "shell/annotations/micron_marker.h"
#include "shell/plots/incident_beam.h"
#include "shell/plots/run_header.h"

namespace layermc {
namespace {

using platform::kBlack;
using platform::kWhite;


}  // namespace

std::string FilmLabel(double thickness, int film, bool listed_below) {
  std::string label = std::to_string(static_cast<long>(mcphysics::RoundHalfUp(thickness))) + " A";
  if (listed_below) label += " (" + std::to_string(film + 1) + ")";
  return label;
}

void DrawAttemptStart(platform::Surface& s, const shell::StatusTexts& status, const ParameterStore& params,
                      const LayerRun& run, long trajectories) {
  const PlotGeometry& g = run.geometry;
  s.TextOut(shell::kRunHeaderAt, HeaderLine(params.run), kBlack);
  status.DrawEscapeText(s, shell::kStatusBlue);
  s.Line({20, g.y_surface}, {g.width - 20, g.y_surface}, kBlack);
  int listed_below = 0;
  for (int i = 0; i < run.ln; ++i) {
    const double label = params.layers[i].label_thickness;
    if (g.bottom_y[i] - g.top_y[i] >= 20) {
      s.TextOut({30, g.top_y[i] + 2}, FilmLabel(label, i, false), kBlack);
    } else {
      // A film under 20 pixels tall has no room for its label, which goes below the substrate line
      // instead. The counter moves on only for such films, so their rows stay 16 pixels apart
      // without gaps: offsets 2, 18, 34.
      s.TextOut({30, g.top_y[run.ln] + 16 * listed_below++ + 2}, FilmLabel(label, i, true), kBlack);
    }
    s.Line({30, g.bottom_y[i]}, {g.width - 30, g.bottom_y[i]}, kBlack);
  }
  // The tangent of the tilt times 10, cut to whole pixels: 30 degrees gives 5.77, so 5.
  const int beam_offset = static_cast<int>(run.sin_t / run.cos_t * 10);
  shell::DrawIncidentBeam(s, {g.x_beam, g.y_surface}, beam_offset);
  shell::DrawMicronMarker(s, shell::MarkerMode::kTrajectoryPlot, g.scale_x, g.scale_y, g.bottom_y[run.ln]);
  status.DrawProgress(s, run.tally.done, trajectories, kBlack);
}

void DrawRunEnd(platform::Surface& s, const shell::StatusTexts& status, const std::string& header_as_typed,
                const ParameterStore& params, const LayerRun& run, bool interrupted) {
  // The parameters must already hold the completed count here, or the old and new headers would be
  // the same.
  if (interrupted) {
    shell::ReplaceRunHeader(s, shell::kRunHeaderAt, header_as_typed, HeaderLine(params.run));
  }
  status.DrawEscapeText(s, kWhite);
  shell::ShowBsCoefficient(s, run.tally.bse, params.run.tn);
}

shell::SurfaceBseResult BseResult(const ParameterStore& params, const LayerRun& run) {
  const BseTally& t = run.tally;
  return {.header = HeaderLine(params.run),
          .pos_bins = t.pos_bins,
          .neg_bins = t.neg_bins,
          .energy_bins = t.energy_bins,
          .scale_x = run.geometry.scale_x,
          .scale_y = run.geometry.scale_y,
          .bse = t.bse,
          .tn = params.run.tn};
}

}  // namespace layermc
