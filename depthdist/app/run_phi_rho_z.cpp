/*
 * Carries out one run in the main window, from reading the x-ray data to the finished picture.
 * RunPhiRhoZ clears the way, checks that the data files can be read and that some line can be
 * excited, then hands a RunDisplay to the engine. The engine reports its progress to that object,
 * which passes each event to DepthRunPicture with a fresh device context. The distributions go to
 * state.last, where the curves command finds them.
 */
#include "depthdist/app/run_phi_rho_z.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/xray_data_directory.h"
#include "depthdist/engine/depth_simulation.h"
#include "depthdist/engine/result_lines.h"
#include "physics/run_seed.h"
#include "shell/frame/parameters_loop.h"
#include "shell/frame/run_status.h"
#include "shell/platform/key_poll.h"
#include "depthdist/plots/depth_run_picture.h"

namespace depthmc {
namespace {

// Draws the run in the window as the engine reports it.
class RunDisplay {
 public:
  // Input is kept by reference and must outlive this object. The picture is built on
  // state.last.run, the same object the engine is given for its results.
  RunDisplay(shell::SimulatorFrame& frame, DepthMcState& state, const DepthRunInput& input)
      : frame_(frame),
        window_(frame.window()),
        state_(state),
        input_(input),
        picture_(state.last.run, input.tilt, state.params.show_phi_bars) {}

  bool PollEscape() { return platform::PollEscape() != 0; }

  // The record of what the run used is made here, not at the start of the command. A run that ends
  // early never gets this far, so the previous run's header and take-off angle stay with its
  // distributions.
  void DataRead() {
    wait_cursor_.Show();
    LastRun& last = state_.last;
    last.input = input_;
    last.header = HeaderLine(state_.specimen, state_.params);
    last.takeoff_text = state_.params.takeoff_text;
    last.takeoff = state_.params.takeoff;
    auto dc = window_.GetDC();
    picture_.DataRead(dc.surface(), last.header);
  }

  void Geometry(const DepthGeometry& g) {
    auto dc = window_.GetDC();
    picture_.Geometry(dc.surface(), g);
  }

  void LineStart(XrayLine line, std::int64_t) {
    auto dc = window_.GetDC();
    picture_.LineStart(dc.surface(), line);
  }

  // A trajectory's dots (one a step at most) with one call into the drawing layer.
  void PhotonDots(XrayLine line, std::span<const DotPlace> dots) {
    std::array<platform::ColouredPixel, kSteps> pixels;
    auto dc = window_.GetDC();
    // The buffer holds kSteps pixels, so one pass is enough for a trajectory. A longer span would
    // be split: kSteps + 5 dots go out as kSteps and then 5.
    for (std::size_t first = 0; first < dots.size(); first += pixels.size()) {
      const std::size_t count = std::min(pixels.size(), dots.size() - first);
      for (std::size_t i = 0; i < count; ++i) pixels[i] = picture_.DotOf(line, dots[first + i].y, dots[first + i].z);
      dc->Pixels(std::span<const platform::ColouredPixel>(pixels.data(), count));
    }
  }

  // The dots and the progress text are two drawings, so the window repaints
  // the two places they changed rather than everything between them.
  void TrajectoryDone(std::int64_t done, std::int64_t planned_sum) {
    auto dc = window_.GetDC();
    picture_.TrajectoryDone(dc.surface(), done, planned_sum);
  }

  void LineEnd(XrayLine line, const DepthBins& bins) {
    auto dc = window_.GetDC();
    picture_.LineEnd(dc.surface(), line, bins);
  }

  void Interrupted() {
    auto dc = window_.GetDC();
    picture_.Interrupted(dc.surface(), HeaderLine(state_.specimen, state_.params, false));
  }

  void RunEnd(const DepthRun&) {
    {
      // The inner block ends the device context's life before EndPlot is called.
      auto dc = window_.GetDC();
      picture_.RunEnd(dc.surface());
    }
    frame_.EndPlot();
    wait_cursor_.Restore();
  }

 private:
  shell::SimulatorFrame& frame_;
  platform::Window& window_;
  DepthMcState& state_;
  const DepthRunInput& input_;
  DepthRunPicture picture_;
  shell::WaitCursorGuard wait_cursor_;
};

}  // namespace

void RunPhiRhoZ(shell::SimulatorFrame& frame, DepthMcState& state) {
  platform::Window& window = frame.window();
  // The plot begins and the curves item is enabled before any check, so every early end below must
  // go through end_early to close the plot with EndPlot.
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
  // Edge data alone decides whether a line can be excited. Reading it first means that too low a
  // voltage is reported without the line data being needed.
  if (const auto failure = xraydata::ReadEdgeData(directory, n, data))
    return end_early(xraydata::DepthmcMissingFileMessage(failure->file));
  if (!AnyExcitable(PlanLines(n, state.params.e0, data))) return end_early(kCannotExciteMessage);
  if (const auto failure = xraydata::ReadLineData(directory, n, data))
    return end_early(xraydata::DepthmcMissingFileMessage(failure->file));

  const DepthRunInput input = InputOf(state.specimen, state.params);
  const platform::Rect client = window.ClientRect();
  // The test is for presence, not value, so a fixed seed of 0 is used as well.
  const std::uint16_t seed = state.fixed_seed ? *state.fixed_seed : mcphysics::ClockSeed();
  // Declared after input, which it refers to, and so destroyed before it.
  RunDisplay display(frame, state, input);
  RunDepthSimulation(input, data, client.Width(), client.Height(), seed, state.last.run, display);
}

}  // namespace depthmc
