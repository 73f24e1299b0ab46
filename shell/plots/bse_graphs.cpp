/*
 * Smooths tallied bin counts and draws the result as line graphs. A caller first passes its bins
 * to SmoothSpatial or SmoothEnergy, then the curve to DrawBseSpatial or DrawBseEnergy, which scale
 * it to its own largest value. Both take their rows from Rows, so the layout follows the surface's
 * height. They draw texts and axes, then the caller's decoration, and the curve last, on top of
 * it.
 */
#include "shell/plots/bse_graphs.h"

#include <algorithm>


namespace shell {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kRed;
using platform::Point;

constexpr int kDrawnBins = 40;  // spatial bins beyond are tallied and smoothed, not drawn

// The sum is taken in 64 bits and only the mean is narrowed, so the mean must fit an int. For 5, 6
// and 9 it is 20 / 3 = 6.
int Mean3(std::int64_t a, std::int64_t b, std::int64_t c) { return static_cast<int>((a + b + c) / 3); }

// Rows of a graph: the baseline, and the height of a smoothed value when
// the largest is `peak` (3.8 surface rows above the baseline).
struct GraphRows {
  int y_surface;
  int baseline;
  double peak;
  // With y_surface 60, a value of 0 gives row 319, half the peak row 205 and the peak row 91. The
  // peak must not be 0, which the callers check before they draw a curve.
  int Of(int v) const { return static_cast<int>(y_surface * 5.33 - y_surface * 3.8 * v / peak); }
};

GraphRows Rows(int height, double peak) {
  // A height of 400 gives y_surface 60 and the baseline int(319.8) = 319.
  const int y_surface = static_cast<int>(height * 0.15);
  return {y_surface, static_cast<int>(y_surface * 5.33), peak};
}

Point TitleAt(const TitlePlace& place, const platform::Surface& s, int x_beam, int baseline) {
  return {x_beam + place.x_from_beam, place.from_bottom ? s.Height() - place.y : baseline + place.y};
}

}  // namespace

SpatialCurve SmoothSpatial(std::span<const std::int64_t> pos, std::span<const std::int64_t> neg) {
  // Only pos gives the length: neg must be as long, and both need at least three bins, as neg[2]
  // is read below.
  const std::size_t n = pos.size();
  SpatialCurve c{std::vector<int>(n), std::vector<int>(n)};
  c.right[0] = c.left[0] = pos[0];
  // Bin -1 has the centre as its inner neighbour, and that count is in pos[0], not neg[0]. With 9,
  // 6 and 3 the mean is 6.
  c.left[1] = Mean3(pos[0], neg[1], neg[2]);
  for (std::size_t i = 1; i < n - 1; ++i) c.right[i] = Mean3(pos[i - 1], pos[i], pos[i + 1]);
  for (std::size_t i = 2; i < n - 1; ++i) c.left[i] = Mean3(neg[i - 1], neg[i], neg[i + 1]);
  c.right[n - 1] = pos[n - 1];
  c.left[n - 1] = neg[n - 1];
  return c;
}

std::vector<int> SmoothEnergy(std::span<const std::int64_t> e) {
  // At least one bin is needed; a single bin is copied and the loop does not run.
  const std::size_t n = e.size();
  std::vector<int> s(n);
  s[0] = e[0];
  for (std::size_t i = 1; i < n - 1; ++i) s[i] = Mean3(e[i - 1], e[i], e[i + 1]);
  s[n - 1] = e[n - 1];
  return s;
}

void DrawBseSpatial(platform::Surface& s, const BseGraph& graph, const SpatialCurve& curve) {
  s.TextOut(graph.header_at, graph.header, kBlack);
  const int width = s.Width();
  const int x_beam = width / 2;
  // One peak serves both halves, so their heights compare. The left half is searched from index 1
  // because its centre value is already in the right half.
  const int peak = std::max(*std::max_element(curve.right.begin(), curve.right.end()),
                            *std::max_element(curve.left.begin() + 1, curve.left.end()));
  const GraphRows rows = Rows(s.Height(), peak);
  s.Line({20, rows.baseline}, {width - 20, rows.baseline}, kBlack);
  s.Line({x_beam, rows.y_surface}, {x_beam, rows.baseline}, kRed);
  s.TextOut(TitleAt(graph.title_at, s, x_beam, rows.baseline), graph.title, kBlack);
  if (graph.decorate) graph.decorate(s);
  // With no counts the peak is 0 and Of would divide by it, so the axes stay without a curve.
  if (peak != 0) {
    // Forty bins fill each half of the axis: a width of 680 gives 8 pixels a bin, and bin 40 ends
    // at 340 + 320 = 660, the axis's right end.
    const double bin_width = (width - 40) / 80.0;
    for (const int side : {1, -1}) {
      const std::vector<int>& values = side > 0 ? curve.right : curve.left;
      Point from{x_beam, rows.Of(curve.right[0])};
      // Reads values[1] to values[40], so each half needs at least 41 entries.
      for (int i = 1; i <= kDrawnBins; ++i) {
        // Multiplying before truncating keeps rounding errors from adding up along the curve.
        const Point to{x_beam + side * static_cast<int>(i * bin_width), rows.Of(values[i])};
        s.Line(from, to, kBlue);
        from = to;
      }
    }
  }
}

void DrawBseEnergy(platform::Surface& s, const BseGraph& graph, const std::vector<int>& curve) {
  s.TextOut(graph.header_at, graph.header, kBlack);
  const int x_beam = s.Width() / 2;
  const int peak = *std::max_element(curve.begin(), curve.end());
  const GraphRows rows = Rows(s.Height(), peak);
  const int y0 = rows.baseline;
  const double l = s.Width() * 0.3;
  const int x_left = x_beam - static_cast<int>(l);
  const int x_right = x_beam + static_cast<int>(l);
  s.Line({x_left - 10, y0}, {x_right + 10, y0}, kBlack);
  // Four ticks cut the axis into fifths. A width of 500 gives an axis from 100 to 400 and ticks at
  // 160, 220, 280 and 340.
  for (int k = 1; k <= 4; ++k) {
    const int x = x_left + static_cast<int>(k * 2 * l / 5);
    s.Line({x, y0}, {x, y0 + 5}, kBlack);
  }
  s.Line({x_left, rows.y_surface}, {x_left, y0 + 10}, kBlack);
  s.Line({x_right, rows.y_surface + 10}, {x_right, y0 + 5}, kRed);
  s.TextOut({x_left - 4, y0 + 20}, "0", kBlack);
  s.TextOut({x_right - 2, y0 + 20}, "Eo", kBlack);
  s.TextOut(TitleAt(graph.title_at, s, x_beam, y0), graph.title, kBlack);
  if (graph.decorate) graph.decorate(s);
  if (peak != 0) {
    const int bins = static_cast<int>(curve.size()) - 1;
    const double bin_width = (x_right - x_left) / static_cast<double>(bins);
    // The curve runs from right to left: bin 0 lies at the Eo end and higher bins towards 0. On an
    // axis from 100 to 400, 101 values make 100 steps of 3 pixels.
    Point from{x_right, rows.Of(curve[0])};
    for (int i = 1; i <= bins; ++i) {
      const Point to{x_right - static_cast<int>(i * bin_width), rows.Of(curve[i])};
      s.Line(from, to, kBlue);
      from = to;
    }
  }
}

}  // namespace shell
