// What a simulator's window does with every run the engine reports: each
// segment drawn in its red, the Escape poll, the seed of each attempt
// (the clock's, or a fixed one that replays a run), the progress text after
// each trajectory and the restart question. The program adds how an attempt
// starts (its layout, labels and markers) in AttemptStarted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "physics/run_seed.h"
#include "shell/frame/run_status.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/key_poll.h"
#include "shell/plots/trajectory_segment.h"

namespace shell {

class PlotRunObserver {
 public:
  // `trajectories` is the run's count, the 100 percent of the progress text.
  PlotRunObserver(SimulatorFrame& frame, const RunStatusLayout& layout, std::optional<std::uint16_t> fixed_seed,
                  long trajectories)
      : frame_(frame), status_(frame, layout), fixed_seed_(fixed_seed), trajectories_(trajectories) {}

  std::uint16_t AttemptSeed() const { return fixed_seed_ ? *fixed_seed_ : mcphysics::ClockSeed(); }

  // A segment from (x1, y1) to (x2, y2) in RGB(red, 0, 0). Segments are
  // drawn in batches: a call into the drawing layer at every collision would
  // cost the run more than its physics. A batch is drawn at the end of every
  // trajectory and before the restart question, so a repaint lags the engine
  // by a few microseconds at most and the plot is the same.
  template <class Segment>
  void DrawSegment(const Segment& segment) {
    if (pending_ == kBatch) DrawPendingSegments();
    pending_segments_[pending_++] = {
        {segment.x1, segment.y1}, {segment.x2, segment.y2}, SegmentColour(segment.red)};
  }

  bool PollEscape() { return platform::PollEscape() != 0; }

  // After each trajectory of a run with its tally and escape flag.
  template <class Run>
  void TrajectoryFinished(const Run& run) {
    DrawPendingSegments();
    auto dc = frame_.window().GetDC();
    status_.UpdateProgress(dc.surface(), run.tally.done, trajectories_, run.escape_pressed);
  }

  bool AskRestart() {
    DrawPendingSegments();
    return status_.AskRestart();
  }

  SimulatorFrame& frame() { return frame_; }
  RunStatus& status() { return status_; }
  long trajectories() const { return trajectories_; }

 private:
  struct PendingSegment {
    platform::Point from, to;
    platform::Colour colour;
  };

  void DrawPendingSegments() {
    if (pending_ == 0) return;
    auto dc = frame_.window().GetDC();
    for (int i = 0; i < pending_; ++i) {
      const PendingSegment& s = pending_segments_[i];
      dc->Line(s.from, s.to, s.colour);
    }
    pending_ = 0;
  }

  SimulatorFrame& frame_;
  RunStatus status_;
  std::optional<std::uint16_t> fixed_seed_;
  long trajectories_;
  static constexpr int kBatch = 64;
  std::array<PendingSegment, kBatch> pending_segments_{};
  int pending_ = 0;
};

}  // namespace shell
