/*
 * Draws what surrounds the trajectories on a run's plot, first at the start of an attempt and
 * again at the end of the run, and packs the backscatter tallies with their header and scales. The
 * start needs the geometry that ResetFoilRun stores in the run. The end needs parameters that
 * already hold the completed count of an interrupted run, since header, broadening and coefficient
 * use it.
 */
#include "singlescatter/plots/foil_run_picture.h"

#include "shell/annotations/micron_marker.h"
#include "shell/plots/incident_beam.h"
#include "shell/plots/run_header.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc {
namespace {

using platform::kBlack;
using platform::kWhite;

constexpr shell::StatusPlace kBroadeningAt{150, 25};

}  // namespace

void DrawAttemptStart(platform::Surface& s, const shell::StatusTexts& status, const FoilParameterStore& params,
                      const FoilRun& run, const std::string& header, long trajectories) {
  const FoilPlotGeometry& g = run.geometry;
  s.TextOut(shell::kRunHeaderAt, header, kBlack);
  status.DrawEscapeText(s, shell::kStatusBlue);
  if (!run.bulk_mode) s.TextOut({5, g.y_surface + 20}, "  Thick(A)=" + std::string(params.thickness_text.text.View()), kBlack);
  s.Line({20, g.y_surface}, {g.width - 20, g.y_surface}, kBlack);
  if (!run.bulk_mode) s.Line({20, g.y_bottom}, {g.width - 20, g.y_bottom}, kBlack);
  // Ten times the tangent of the tilt, cut toward zero: 30 degrees gives 5 pixels.
  const int beam_offset = static_cast<int>(run.sin_t / run.cos_t * 10);
  shell::DrawIncidentBeam(s, {g.x_beam, g.y_surface}, beam_offset);
  if (run.bulk_mode) shell::DrawMicronMarker(s, shell::MarkerMode::kTrajectoryPlot, g.scale_x, g.scale_y, g.y_bottom);
  status.DrawProgress(s, run.tally.done, trajectories, kBlack);
}

void DrawRunEnd(platform::Surface& s, const shell::StatusTexts& status, const std::string& header_as_typed,
                const FoilParameterStore& params, const FoilRun& run, bool interrupted) {
  if (interrupted) {
    // The old header is passed along with the new one, whose trajectory count is the completed
    // one.
    shell::ReplaceRunHeader(s, shell::kRunHeaderAt, header_as_typed, FoilHeaderLine(params, params.name_shown));
  }
  status.DrawEscapeText(s, kWhite);
  if (!params.bulk_mode) {
    // Foil only, since bin_t is 0 for a bulk run. The 90 % threshold is taken from params.n less
    // the backscattered electrons.
    const std::int64_t broadening = ComputeBroadening(run.tally, params.n, run.bin_t);
    s.TextOut(kBroadeningAt.On(s), BroadeningLine(broadening), shell::kStatusBlue);
  }
  shell::ShowBsCoefficient(s, run.tally.bse, params.n);
}

shell::SurfaceBseResult BseResult(const FoilParameterStore& params, const FoilRun& run) {
  const FoilTally& t = run.tally;
  return {.header = FoilHeaderLine(params, params.name_shown),
          .pos_bins = t.pos_bins,
          .neg_bins = t.neg_bins,
          .energy_bins = t.energy_bins,
          .scale_x = run.geometry.scale_x,
          .scale_y = run.geometry.scale_y,
          .bse = t.bse,
          .tn = params.n};
}

}  // namespace foilmc
