/*
 * Splits a rectangle's four edges into dashes and inverts them on the screen, without keeping any
 * state between calls.
 */
#include "capture/rubber_band.h"

#include <cstdlib>

#include "shell/platform/screen_capture.h"

namespace snapimg {
namespace {

constexpr int kDash = 3;

// The dashes along one axis from `start` toward `end`, at each of the two
// positions across it.
template <typename MakePoint>
void AddEdges(int start, int end, MakePoint point, std::vector<Segment>& out) {
  const int d = end - start;
  const int step = d >= 0 ? kDash : -kDash;
  // The remainder has the sign of d, so dragging backward counts alike: d = -10 gives |-10 + 1| /
  // 3 = 3 full dashes.
  const int full = std::abs(d - d % kDash) / kDash;
  bool inverting = true;
  int at = start;
  for (int n = 0; n < full; ++n) {
    if (inverting) {
      out.push_back({point(at, 0), point(at + step, 0)});
      out.push_back({point(at, 1), point(at + step, 1)});
    }
    at += step;
    inverting = !inverting;
  }
  // With d = 7 two full dashes end at 6 and the piece from 6 to 7 inverts; with d = 10 the turn is
  // a gap, so the last pixel stays.
  if (inverting && at != end) {
    out.push_back({point(at, 0), point(end, 0)});
    out.push_back({point(at, 1), point(end, 1)});
  }
}

}  // namespace

// Equal points give an empty list.
std::vector<Segment> RubberBandDashes(platform::Point p0, platform::Point p1) {
  std::vector<Segment> dashes;
  const int ys[2] = {p0.y, p1.y};
  const int xs[2] = {p0.x, p1.x};
  AddEdges(p0.x, p1.x, [&ys](int x, int edge) { return platform::Point{x, ys[edge]}; }, dashes);
  AddEdges(p0.y, p1.y, [&xs](int y, int edge) { return platform::Point{xs[edge], y}; }, dashes);
  return dashes;
}

void DrawRubberBand(platform::Point p0, platform::Point p1) {
  for (const Segment& s : RubberBandDashes(p0, p1)) platform::InvertScreenLine(s.from, s.to);
}

}  // namespace snapimg
