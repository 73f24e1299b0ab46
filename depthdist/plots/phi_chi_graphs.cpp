/*
 * Draws the last run's stored distributions as three boxes side by side, one for each line family.
 * Frames and captions come first, then a coloured Phi(Ro*Z) staircase and a grey f(chi) staircase
 * over it, both computed from the same curve data. A curve that cannot be computed or holds a
 * value that is not finite is left out, while its box and the texts at the foot are still drawn.
 */
#include "depthdist/plots/phi_chi_graphs.h"

#include <cmath>
#include <optional>

#include "shell/plots/line_colours.h"
#include "depthdist/engine/depth_curves.h"
#include "shell/platform/surface.h"

namespace depthmc {
namespace {

using platform::Point;

constexpr platform::Colour kGrey = platform::Rgb(100, 100, 100);

// A line of a pen 2 pixels wide.
void WideLine(platform::Surface& s, Point from, Point to, platform::Colour colour) {
  // Three passes, in place, one pixel right and one pixel down, make both horizontal and vertical
  // strokes 2 pixels thick.
  s.Line(from, to, colour);
  s.Line({from.x + 1, from.y}, {to.x + 1, to.y}, colour);
  s.Line({from.x, from.y + 1}, {to.x, to.y + 1}, colour);
}

// A curve can be drawn when every value it levels is a finite number.
bool Drawable(const DepthBins& values) {
  // Starts at 1 because the staircase never reads bin 0; a bad value there does not hide the
  // curve.
  for (int i = 1; i < kBins; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// The staircase over bins 1..50 in box `c`.
void DrawStaircase(platform::Surface& s, const GraphGeometry& g, int c, const DepthBins& values,
                   platform::Colour colour) {
  // A value that is not finite has no pixel row, so callers test the curve with Drawable first.
  const auto level = [&](int i) { return CurveLevel(g.bottom, values[i], g.row_height); };
  Point at{g.left + c * g.pitch + 1, level(1)};
  // Each turn draws bin t's level across one bin width, then the vertical to bin t + 1. The last
  // bin therefore gets the closing vertical but no horizontal stretch, and t + 1 stays inside the
  // array.
  for (int t = 1; t < kBins - 1; ++t) {
    const int x = g.left + c * g.pitch + 1 + t * g.bin_width;
    const Point across{x, level(t)};
    const Point down{x, level(t + 1)};
    WideLine(s, at, across, colour);
    WideLine(s, across, down, colour);
    at = down;
  }
}

bool TakeoffUsable(double angle) { return angle > 0 && angle < 90; }

}  // namespace

GraphGeometry ComputeGraphGeometry(int width, int height) {
  GraphGeometry g;
  g.top = static_cast<int>(0.2 * height);
  g.left = width / 34;
  // The width is split into 34 parts: three times a gap of 1 and a box of 10, with 1 left at the
  // right. A width of 1000 gives a gap of 29, boxes of 294 and a pitch of 323.
  g.box_width = static_cast<int>(width / 3.4);
  g.row_height = static_cast<int>(0.2 * height);
  g.pitch = g.left + g.box_width;
  g.bottom = g.top + 3 * g.row_height;
  // Whole pixels per bin: a box of 294 gives 5, so the staircase ends short of the box's right
  // side.
  g.bin_width = g.box_width / 50;
  g.legend_offset = g.box_width * 0.6;
  return g;
}

void DrawPhiChiGraphs(platform::Surface& s, const PhiChiSource& last) {
  s.TextOut({10, 30}, last.header, platform::kBlack);
  const GraphGeometry g = ComputeGraphGeometry(s.Width(), s.Height());

  for (int c = 0; c < kLineCount; ++c) {
    const int x = g.left + c * g.pitch;
    for (int i = 0; i <= 3; ++i) s.Line({x, g.top + i * g.row_height}, {x + g.box_width, g.top + i * g.row_height}, platform::kBlack);
    s.Line({x, g.top}, {x, g.bottom + 1}, platform::kBlack);
    s.Line({x + g.box_width, g.top}, {x + g.box_width, g.bottom + 1}, platform::kBlack);
    const XrayLine line = static_cast<XrayLine>(c);
    s.TextOut({x, g.bottom + 5}, std::string(LineName(line)) + " line", LineColour(line));
  }

  for (int c = 0; c < kLineCount; ++c) {
    const XrayLine line = static_cast<XrayLine>(c);
    const LineRecord& record = last.run.lines[c];
    const DepthBins v = CurveData(record.stored);
    const int x = g.left + c * g.pitch;
    const std::optional<DepthBins> phi = PhiRhoZValues(v);
    // Leaving here skips f(chi) as well, so a grey curve never appears without the coloured one.
    if (!phi || !Drawable(*phi)) continue;
    DrawStaircase(s, g, c, *phi, LineColour(line));
    const int legend_x = x + static_cast<int>(g.legend_offset);
    WideLine(s, {legend_x - 20, g.top - 13}, {legend_x - 5, g.top - 13}, LineColour(line));
    s.TextOut({legend_x, g.top - 20}, "Phi(Ro*Z)", platform::kBlack);

    // The take-off angle matters to f(chi) alone; at 0 or 90 degrees the curve already drawn
    // stays.
    if (!TakeoffUsable(last.takeoff)) continue;
    const std::optional<DepthBins> f_chi = FChiValues(v, record.line_energy, last.specimen.z,
                                                      last.specimen.rho, last.takeoff,
                                                      last.run.constants.step_um);
    if (!f_chi || !Drawable(*f_chi)) continue;
    DrawStaircase(s, g, c, *f_chi, kGrey);
    WideLine(s, {x, g.top - 13}, {x + 15, g.top - 13}, kGrey);
    s.TextOut({x + 20, g.top - 20}, "f(chi)", platform::kBlack);
  }

  s.TextOut({g.left, g.bottom + 28}, RangeText(last.run.constants.step_um), platform::kBlack);
  s.TextOut({g.left, g.bottom + 48}, TakeoffAngleText(last.takeoff_text), platform::kBlack);
}

}  // namespace depthmc
