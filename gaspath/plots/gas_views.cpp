/*
 * Turns the finished tallies of a run into three graphs and leaves the run itself unchanged. The
 * beam profile is drawn here bar by bar: ComputeViewRows places the graph from the client's
 * height, and ProfileBarHeight turns each area-weighted count into pixels. The two graphs of
 * backscattered electrons only fill in a shell::BseGraph with header, title and extra texts, then
 * hand it to the shell with smoothed copies of the bins. Header and specimen lines show texts from
 * the parameters, not values recomputed from the run.
 */
#include "gaspath/plots/gas_views.h"

#include <cmath>
#include <string>

#include "gaspath/plots/gas_markers.h"
#include "gaspath/engine/gas_result_lines.h"
#include "shell/plots/bse_graphs.h"
#include "shell/platform/surface.h"

namespace vapormc {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kRed;

constexpr double kUmPerAngstrom = 0.0001;

// One bar between columns `left` and `right` of relative value m, outlined
// and, when it has a height, filled in its colour.
void DrawBar(platform::Surface& s, int left, int right, double m, const ViewRows& rows, platform::Colour colour) {
  // At height 0 the rectangle is just the baseline row and has no interior, so the fill is
  // skipped: its seed would lie on the outline. Otherwise the outline must come first, because it
  // bounds the fill.
  const int height = ProfileBarHeight(m, rows.h);
  s.Rectangle({left, rows.y0 - height, right + 1, rows.y0 + 1}, colour);
  if (height != 0) s.FloodFill({(left + right) / 2, rows.y0 - height / 2}, colour, colour);
}

// The order matters: texts, frame and rules first, then the bars over them, and the baseline last.
// Rows come from the height alone and columns from the width alone, so the graph stretches with
// the client while the texts keep fixed pixel offsets.
void DrawProfile(platform::Surface& s, const GasParameterStore& params, const GasRun& run) {
  const GasTally& tally = run.tally;
  const int width = s.Width();
  const int height = s.Height();
  const ViewRows rows = ComputeViewRows(height);
  // The graph is 100 units wide between two margins of 50 pixels. At a width of 640, u is 5.4, so
  // column(0) = 50, column(50) = 320 on the beam axis and column(100) = 590.
  const double u = (width - 100) / 100.0;
  const auto column = [u](double units) { return 50 + static_cast<int>(units * u); };

  s.TextOut({5, 30}, GasHeaderLine(params), kBlack);
  s.TextOut({5, height - 20}, UnscatteredFractionLine(tally, params.run.n), kBlack);
  s.TextOut({width / 2 - 160, height - 62}, "Main and Inner Beam Profile at Specimen Position", kBlack);

  s.Rectangle({50, rows.y_top, width - 50 + 1, rows.y0 + 1}, kBlack);
  for (int i = 1; i <= 9; ++i) s.Line({column(10 * i), rows.y0}, {column(10 * i), rows.y_top}, kBlack);
  // The rules for 10 % and 50 % sit at rounded shares of the height. ProfileBarHeight gives about
  // 0.516 h for m = 0.1 and 0.845 h for m = 0.5, so a change of its scale has to move these shares
  // and the labels below too.
  for (const double share : {0.5, 0.85}) {
    const int y = rows.y0 - static_cast<int>(share * rows.h);
    s.Line({50, y}, {width - 50, y}, kBlack);
  }
  s.TextOut({25, rows.y0 - static_cast<int>(0.01 * rows.h) - 5}, "  1", kBlack);
  s.TextOut({25, rows.y0 - static_cast<int>(0.5 * rows.h) - 6}, " 10", kBlack);
  s.TextOut({25, rows.y0 - static_cast<int>(0.85 * rows.h) - 7}, " 50", kBlack);
  s.TextOut({23, rows.y0 - rows.h - 7}, "100", kBlack);

  // The main profile's 25 bins span 25 bin_r; the inner profile's ten bins of
  // bin_r / 10 span one bin_r.
  const double bin_r = run.constants.bin_r;
  // Lengths in the run are in angstrom. On a 20 mm path bin_r is 2e6 angstrom, which gives 5000 um
  // for the outer label and 200 um for the inner one; fractions of a micrometre are cut off.
  const long outer_um = static_cast<long>(25 * bin_r * kUmPerAngstrom);
  const long inner_um = static_cast<long>(bin_r * kUmPerAngstrom);
  s.TextOut({width - 134, rows.y0 + 5}, "outer " + std::to_string(outer_um) + " um", kBlack);
  s.TextOut({47, rows.y0 + 5}, std::to_string(inner_um) + " um inner", kBlack);
  s.TextOut({width / 2 - 4, rows.y0 + 5}, "0", kBlack);

  // Ring i has 2i + 1 times the area of the central circle, so dividing by that turns counts into
  // density relative to the centre. With 100 counts in bin 0 and 150 in bin 1, bar 1 has m = 0.5.
  // The 0.01 keeps the division defined when bin 0 is empty, and makes m of bar 0 fall just short
  // of 1.
  for (int i = 0; i < 25; ++i) {
    const double m = tally.profile_coarse[i] / (tally.profile_coarse[0] + 0.01) / (2 * i + 1);
    DrawBar(s, column(i + 50), column(i + 51), m, rows, kBlue);
  }
  // The inner profile runs leftwards from the axis, so its bins are taken in reverse: i = 9 draws
  // bin 0 between columns 46 and 50, next to bin 0 of the main profile. Each bar is four units
  // wide against one unit there, so the two halves have different length scales.
  for (int i = 0; i < 10; ++i) {
    const int k = 9 - i;
    const double m = tally.profile_fine[k] / (tally.profile_fine[0] + 0.01) / (2 * k + 1);
    DrawBar(s, column(4 * i + 10), column(4 * i + 14), m, rows, kRed);
  }
  // The bottom edges of the bars have coloured parts of the baseline, so it is drawn again in
  // black.
  s.Line({50, rows.y0}, {width - 50, rows.y0}, kBlack);
}

// "  Specimen :  Z=13;  W=26.98;  Rho=2.69", or "  Specimen : " and the
// library's name when the last run's specimen came from it.
std::string SpecimenLine(const GasParameterStore& params, bool shown_name) {
  const simcore::MaterialParams& s = params.specimen;
  if (shown_name) return "  Specimen : " + std::string(s.name.text.View());
  return "  Specimen :  Z=" + std::string(s.z_text.text.View()) + ";  W=" + std::string(s.w_text.text.View()) +
         ";  Rho=" + std::string(s.rho_text.text.View());
}

}  // namespace

// At a height of 480 this gives y_top = 72, y0 = 383 (383.76 cut) and h = 311. h is taken from the
// rounded rows, so y0 - h is exactly the top of the frame.
ViewRows ComputeViewRows(int height) {
  ViewRows rows;
  rows.y_top = static_cast<int>(std::floor(height * 0.15));
  rows.y0 = static_cast<int>(rows.y_top * 5.33);
  rows.h = rows.y0 - rows.y_top;
  return rows;
}

// The + 1 inside the logarithm makes an empty bin give height 0 instead of minus infinity. With h
// = 311, m = 1 gives 308 pixels, just below the frame's top.
int ProfileBarHeight(double m, int h) { return static_cast<int>(0.215 * std::log(100 * m + 1) * h); }

void DrawBeamProfile(platform::Surface& surface, const GasParameterStore& params, const GasRun& run) {
  DrawProfile(surface, params, run);
}

void DrawBseSpatialAtAperture(platform::Surface& surface, const GasParameterStore& params, const GasRun& run,
                              bool shown_name) {
  // The decorate callback holds references to this call's arguments, so the graph must not outlive
  // the call.
  const shell::BseGraph graph{
      .header = GasHeaderLine(params),
      .header_at = {5, 30},
      .title = "BSE Spatial Distribution at Aperture Z-position",
      .title_at = {.x_from_beam = -155, .y = 62, .from_bottom = true},
      .decorate =
          [&](platform::Surface& s) {
            s.TextOut({5, s.Height() - 20}, SpecimenLine(params, shown_name), kBlack);
            // The marker takes the scale of the gas column from the run's geometry, which also
            // holds when the run kept an earlier scale. The energy graph has no marker, as its
            // axis is not a length.
            DrawGasMarker(s, run.geometry.scale_gas, s.Height() - 40);
          },
  };
  shell::DrawBseSpatial(surface, graph, shell::SmoothSpatial(run.tally.pos_bins, run.tally.neg_bins));
}

void DrawBseEnergyAtAperture(platform::Surface& surface, const GasParameterStore& params, const GasRun& run,
                             bool shown_name) {
  const shell::BseGraph graph{
      .header = GasHeaderLine(params),
      .header_at = {5, 30},
      .title = "BSE Energy Distribution at Aperture Z-position",
      .title_at = {.x_from_beam = -145, .y = 62, .from_bottom = true},
      .decorate = [&](platform::Surface& s) { s.TextOut({5, s.Height() - 20}, SpecimenLine(params, shown_name), kBlack); },
  };
  shell::DrawBseEnergy(surface, graph, shell::SmoothEnergy(run.tally.energy_bins));
}

}  // namespace vapormc
