/*
 * Draws a run step by step as its events arrive, in the order the engine reports them. Geometry
 * stores the layout that the later legends and depth bars are placed by, and LineStart stores the
 * line whose colour the progress text takes. Texts are removed by drawing them again in white, so
 * the header and the last progress counts are kept for that.
 */
#include "depthdist/plots/depth_run_picture.h"

#include <algorithm>
#include <cmath>

#include "depthdist/engine/result_lines.h"
#include "physics/round_half_up.h"
#include "depthdist/plots/depth_marker.h"
#include "depthdist/plots/line_colours.h"
#include "shell/plots/incident_beam.h"
#include "shell/plots/run_header.h"

namespace depthmc {
namespace {

using platform::Colour;
using platform::kBlack;
using platform::kWhite;

// DEPTHMC's header stands further right than the other simulators'.
constexpr platform::Point kHeaderAt{10, 30};

}  // namespace

void DepthRunPicture::DataRead(platform::Surface& s, const std::string& header) {
  header_ = header;
  s.TextOut(kHeaderAt, header_, kBlack);
  status_.DrawEscapeText(s, shell::kStatusBlue);
}

void DepthRunPicture::Geometry(platform::Surface& s, const DepthGeometry& g) {
  geometry_ = g;
  s.Line({20, g.y0}, {s.Width() - 20, g.y0}, kBlack);
  // 57.29578 is the number of degrees in a radian; a tilt of 30 gives 10 * 0.577, cut to 5 pixels.
  const int beam_offset = static_cast<int>(10 * std::tan(tilt_ / 57.29578));
  shell::DrawIncidentBeam(s, {g.x0, g.y0}, beam_offset);
  DrawDepthMarker(s, g.scale, show_phi_bars_ == 1);
}

void DepthRunPicture::LineStart(platform::Surface& s, XrayLine line) {
  line_ = line;
  const int h = s.Height();
  const int x = geometry_.x0 + 100 + 48 * static_cast<int>(line);
  s.Line({x, h - 42}, {x + 20, h - 42}, LineColour(line));
  s.TextOut({x + 20, h - 49}, " " + std::string(LineName(line)), kBlack);
  // The engine adds the line's planned count before it reports the start, so planned_sum is
  // already above zero and includes this line.
  DrawProgress(s, run_.done, run_.planned_sum, LineColour(line));
}

void DepthRunPicture::PhotonDot(platform::Surface& s, XrayLine line, double y, double z) {
  const platform::ColouredPixel dot = DotOf(line, y, z);
  s.SetPixel(dot.at, dot.colour);
}

void DepthRunPicture::TrajectoryDone(platform::Surface& s, std::int64_t done, std::int64_t planned_sum) {
  // The total covers the lines started so far, so this holds at the end of a line, not just of the
  // run: with N = 19, K ends at 152 of 152, and L then starts at 152 of 228.
  const bool complete = done * 100L / planned_sum >= 100;
  DrawProgress(s, done, planned_sum, complete ? kWhite : LineColour(line_));
}

void DepthRunPicture::LineEnd(platform::Surface& s, XrayLine line, const DepthBins& bins) {
  // Counts the lines that have ended, not the family, so a family that was skipped leaves no gap
  // in the row of bars.
  const int order = lines_ended_++;
  if (show_phi_bars_ != 0) return;
  // Each line's bars start where the previous line's ended.
  if (order < 2) bar_ends_[order] = {};
  // Bin 0 is the divisor of the bar lengths below, so without a count there no bars can be scaled.
  if (bins[0] == 0) return;
  const double step = run_.constants.step_um;
  for (int x = 0; x < kBins; ++x) {
    const int y = geometry_.y0 + 1 + static_cast<int>(mcphysics::RoundHalfUp(x * step * geometry_.scale));
    // The first line to end starts its bars at the left margin; a later one continues at the same
    // depth from the end its predecessor stored.
    const int start = order == 0 ? 20 : bar_ends_[order - 1][x];
    // A bin far above bin 0 runs off the window; the length is held where
    // it stays a pixel count.
    const double length = std::min(mcphysics::RoundHalfUp(bins[x] * 30 / bins[0]), 1e6);
    const int end = start + static_cast<int>(length);
    s.Line({start, y}, {end, y}, LineColour(line));
    // Two rows are enough for three lines, since no line follows the third to read its ends.
    if (order < 2) bar_ends_[order][x] = end;
  }
}

void DepthRunPicture::Interrupted(platform::Surface& s, const std::string& header_now) {
  DrawProgress(s, progress_done_, progress_total_, kWhite);
  shell::ReplaceRunHeader(s, kHeaderAt, header_, header_now);
}

void DepthRunPicture::RunEnd(platform::Surface& s) {
  // White over the blue text that DataRead drew removes it, as Escape no longer has a run to stop.
  status_.DrawEscapeText(s, kWhite);
  s.TextOut({330, s.Height() - 25}, BsCoefficientLine(run_), kBlack);
}

void DepthRunPicture::DrawProgress(platform::Surface& s, long done, long planned_sum, Colour colour) {
  progress_done_ = done;
  progress_total_ = planned_sum;
  status_.DrawProgress(s, done, planned_sum, colour);
}

}  // namespace depthmc
