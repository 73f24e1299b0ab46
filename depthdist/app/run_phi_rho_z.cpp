#include "depthdist/app/run_phi_rho_z.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "depthdist/app/depth_marker.h"
#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/line_colours.h"
#include "depthdist/app/xray_data_directory.h"
#include "depthdist/engine/depth_simulation.h"
#include "depthdist/engine/result_lines.h"
#include "physics/round_half_up.h"
#include "physics/run_seed.h"
#include "shell/frame/parameters_loop.h"
#include "shell/frame/run_status.h"
#include "shell/platform/key_poll.h"
#include "shell/platform/surface.h"

namespace depthmc {
namespace {

using platform::Colour;
using platform::kBlack;
using platform::kWhite;

constexpr platform::Point kHeaderAt{10, 30};

// The escape text and the progress text, measured from the bottom edge.
constexpr shell::RunStatusLayout kStatusLayout{.escape = {300, 25}, .progress = {150, 23}};

// Draws the run in the window as the engine reports it.
class RunDisplay {
 public:
  RunDisplay(shell::SimulatorFrame& frame, DepthMcState& state, const DepthRunInput& input)
      : frame_(frame), window_(frame.window()), state_(state), input_(input), status_(frame, kStatusLayout) {}

  bool PollEscape() { return platform::PollEscape() != 0; }

  void DataRead() {
    status_.wait_cursor.Show();
    LastRun& last = state_.last;
    last.input = input_;
    last.header = HeaderLine(state_.specimen, state_.params);
    last.takeoff_text = state_.params.takeoff_text;
    last.takeoff = state_.params.takeoff;
    auto dc = window_.GetDC();
    dc->TextOut(kHeaderAt, last.header, kBlack);
    status_.DrawEscapeText(dc.surface(), shell::kStatusBlue);
  }

  void Geometry(const DepthGeometry& g) {
    geometry_ = g;
    auto dc = window_.GetDC();
    dc->Line({20, g.y0}, {dc->Width() - 20, g.y0}, kBlack);
    const int beam_offset = static_cast<int>(10 * std::tan(input_.tilt / 57.29578));
    dc->Line({g.x0 - beam_offset, g.y0 - 10}, {g.x0, g.y0}, kRed);
    DrawDepthMarker(dc.surface(), g.scale, state_.params.show_phi_bars == 1);
  }

  void LineStart(XrayLine line, std::int64_t) {
    line_ = line;
    auto dc = window_.GetDC();
    const int h = dc->Height();
    const int x = geometry_.x0 + 100 + 48 * static_cast<int>(line);
    dc->Line({x, h - 42}, {x + 20, h - 42}, LineColour(line));
    dc->TextOut({x + 20, h - 49}, " " + std::string(LineName(line)), kBlack);
    DrawProgress(dc.surface(), state_.last.run.done, state_.last.run.planned_sum, LineColour(line));
  }

  void PhotonDot(XrayLine line, double y, double z) {
    const int row = geometry_.y0 + static_cast<int>(z * geometry_.scale);
    auto dc = window_.GetDC();
    dc->SetPixel({geometry_.x0 + static_cast<int>(y * geometry_.scale), row <= 0 ? 0 : row}, LineColour(line));
  }

  void TrajectoryDone(std::int64_t done, std::int64_t planned_sum) {
    auto dc = window_.GetDC();
    const bool complete = done * 100L / planned_sum >= 100;
    DrawProgress(dc.surface(), done, planned_sum, complete ? kWhite : LineColour(line_));
  }

  void LineEnd(XrayLine line, const DepthBins& bins) {
    const int order = lines_ended_++;
    if (state_.params.show_phi_bars != 0) return;
    // Each line's bars start where the previous line's ended.
    if (order < 2) bar_ends_[order] = {};
    if (bins[0] == 0) return;
    const double step = state_.last.run.constants.step_um;
    auto dc = window_.GetDC();
    for (int x = 0; x < kBins; ++x) {
      const int y = geometry_.y0 + 1 + static_cast<int>(mcphysics::RoundHalfUp(x * step * geometry_.scale));
      const int start = order == 0 ? 20 : bar_ends_[order - 1][x];
      // A bin far above bin 0 runs off the window; the length is held where
      // it stays a pixel count.
      const double length = std::min(mcphysics::RoundHalfUp(bins[x] * 30 / bins[0]), 1e6);
      const int end = start + static_cast<int>(length);
      dc->Line({start, y}, {end, y}, LineColour(line));
      if (order < 2) bar_ends_[order][x] = end;
    }
  }

  void Interrupted() {
    auto dc = window_.GetDC();
    DrawProgress(dc.surface(), progress_done_, progress_total_, kWhite);
    dc->TextOut(kHeaderAt, state_.last.header, kWhite);
    dc->TextOut(kHeaderAt, HeaderLine(state_.specimen, state_.params, false), kBlack);
  }

  void RunEnd(const DepthRun& run) {
    {
      auto dc = window_.GetDC();
      status_.DrawEscapeText(dc.surface(), kWhite);
      dc->TextOut({330, dc->Height() - 25}, BsCoefficientLine(run), kBlack);
    }
    frame_.EndPlot();
    status_.wait_cursor.Restore();
  }

 private:
  void DrawProgress(platform::Surface& surface, long done, long planned_sum, Colour colour) {
    progress_done_ = done;
    progress_total_ = planned_sum;
    status_.DrawProgress(surface, done, planned_sum, colour);
  }

  shell::SimulatorFrame& frame_;
  platform::Window& window_;
  DepthMcState& state_;
  const DepthRunInput& input_;
  DepthGeometry geometry_;
  XrayLine line_ = XrayLine::kK;
  int lines_ended_ = 0;
  std::array<std::array<int, kBins>, 2> bar_ends_{};
  shell::RunStatus status_;
  long progress_done_ = 0;
  long progress_total_ = 1;
};

}  // namespace

void RunPhiRhoZ(shell::SimulatorFrame& frame, DepthMcState& state) {
  platform::Window& window = frame.window();
  frame.BeginPlot();
  window.EnableMenuItem(kPhiChiCommand, true);
  window.DrawMenuBar();

  // The end of a run before its trajectories: the window stays cleared and
  // becomes the picture.
  const auto end_early = [&](std::string_view message) {
    frame.EndPlot();
    shell::ShowValueWarning(window, message);
  };
  const std::filesystem::path directory = XrayDataDirectory();
  const int n = static_cast<int>(state.specimen.z);
  xraydata::EdgeAndLineData data;
  if (const auto failure = xraydata::ReadEdgeData(directory, n, data))
    return end_early(xraydata::DepthmcMissingFileMessage(failure->file));
  if (!AnyExcitable(PlanLines(n, state.params.e0, data))) return end_early(kCannotExciteMessage);
  if (const auto failure = xraydata::ReadLineData(directory, n, data))
    return end_early(xraydata::DepthmcMissingFileMessage(failure->file));

  const DepthRunInput input = InputOf(state.specimen, state.params);
  const platform::Rect client = window.ClientRect();
  const std::uint16_t seed = state.fixed_seed ? *state.fixed_seed : mcphysics::ClockSeed();
  RunDisplay display(frame, state, input);
  RunDepthSimulation(input, data, client.Width(), client.Height(), seed, state.last.run, display);
}

}  // namespace depthmc
