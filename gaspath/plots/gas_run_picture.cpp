/*
 * Draws the fixed parts of the trajectory plot around a run: header, column, labels and gas marker
 * at the start, corrections and the BSE result at the end. Both stages take their positions from
 * the run's geometry, so PrepareGasRun must have filled it. The end stage paints over the plot in
 * white before it writes its texts, so its order matters.
 */
#include "gaspath/plots/gas_run_picture.h"

#include <cmath>
#include <utility>

#include "gaspath/engine/gas_result_lines.h"
#include "gaspath/plots/gas_markers.h"
#include "shell/plots/incident_beam.h"
#include "shell/plots/run_header.h"

namespace vapormc {
namespace {

using platform::kBlack;
using platform::kWhite;


// The aperture plates, the specimen surface with its hatching and the
// incident beam.
void DrawColumn(platform::Surface& s, const GasPlotGeometry& g) {
  const int ya = g.y_aperture;
  // The plates leave the columns within 3 pixels of the beam axis open.
  for (const auto& [left, right] : {std::pair{g.x_beam - 20, g.x_beam - 3}, std::pair{g.x_beam + 3, g.x_beam + 20}})
    s.Rectangle({left, ya - 2, right + 1, ya + 1}, kBlack);
  // Primaries that cross the gas have their last segment drawn to this same row, two below
  // y_specimen.
  const int ys = g.y_specimen + 2;
  // The line keeps to columns 20 to width - 20, just inside the strips that ClearSideMargins
  // wipes.
  s.Line({20, ys}, {g.width - 20, ys}, kBlack);
  for (const int x : {25, 28, 31}) s.Line({x, ys}, {x - 5, ys + 5}, kBlack);
  for (const int x : {g.width - 28, g.width - 25, g.width - 22}) s.Line({x, ys}, {x - 5, ys + 5}, kBlack);
  shell::DrawIncidentBeam(s, {g.x_beam, ya}, 0);
}

}  // namespace

void DrawRunStart(platform::Surface& s, const shell::StatusTexts& status, const GasParameterStore& params,
                  const GasRun& run) {
  const GasPlotGeometry& g = run.geometry;
  s.TextOut(shell::kRunHeaderAt, GasHeaderLine(params), kBlack);
  status.DrawEscapeText(s, shell::kStatusBlue);
  DrawColumn(s, g);
  DrawSpecimenLabel(s, g, params.specimen, params.specimen.from_library);
  status.DrawProgress(s, run.tally.done, params.run.n, kBlack);
  DrawGasMarker(s, g.scale_gas, g.y_specimen);
}

void DrawRunEnd(platform::Surface& s, const shell::StatusTexts& status, const std::string& header_as_typed,
                const GasParameterStore& params, const GasRun& run, bool shown_name, bool interrupted) {
  // An interrupted run has changed N in the store to the number completed, so the header typed at
  // the start no longer matches.
  if (interrupted) {
    shell::ReplaceRunHeader(s, shell::kRunHeaderAt, header_as_typed, GasHeaderLine(params));
  }
  status.DrawEscapeText(s, kWhite);
  // Wiping comes before the texts below, since the result line starts at column 5, inside the left
  // strip.
  ClearSideMargins(s);
  // The caller passes shown_name because the simulation resets from_library when it ends.
  DrawSpecimenLabel(s, run.geometry, params.specimen, shown_name);
  s.TextOut({5, s.Height() - 20}, BseAtApertureLine(run.tally, params.run.n), kBlack);
}

void DrawSpecimenLabel(platform::Surface& s, const GasPlotGeometry& g, const simcore::MaterialParams& specimen,
                       bool show_name) {
  const int x = g.width - 120;
  s.TextOut({g.width - 125, g.y_specimen + 10}, "Specimen :", kBlack);
  if (show_name) {
    s.TextOut({x, g.y_specimen + 30}, specimen.name.text.View(), kBlack);
    return;
  }
  // Without a library name the three values identify the specimen, in rows 16 pixels apart.
  s.TextOut({x, g.y_specimen + 30}, "Z=" + std::string(specimen.z_text.text.View()), kBlack);
  s.TextOut({x, g.y_specimen + 46}, "W=" + std::string(specimen.w_text.text.View()), kBlack);
  s.TextOut({x, g.y_specimen + 62}, "Rho=" + std::string(specimen.rho_text.text.View()), kBlack);
}

void ClearSideMargins(platform::Surface& s) {
  const int width = s.Width();
  // The tracers do not limit columns to the plot, so paths can run into the margins. At height 610
  // rows 91 to 607 are wiped.
  for (int y = static_cast<int>(std::floor(s.Height() * 0.15)); y <= s.Height() - 3; ++y) {
    s.Line({0, y}, {19, y}, kWhite);
    s.Line({width - 19, y}, {width, y}, kWhite);
  }
}

}  // namespace vapormc
