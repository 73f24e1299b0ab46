// What a simulator's window does with every run the engine reports: each
// segment drawn in its red, the Escape poll, the seed of each attempt
// (the clock's, or a fixed one that replays a run), the progress text after
// each trajectory and the restart question. The program adds how an attempt
// starts (its layout, labels and markers) in AttemptStarted.
#pragma once

#include <cstdint>
#include <optional>

#include "physics/run_seed.h"
#include "shell/frame/drawing_batch.h"
#include "shell/frame/run_status.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/key_poll.h"

namespace shell {

class PlotRunObserver {
 public:
  // `trajectories` is the run's count, the 100 percent of the progress text.
  PlotRunObserver(SimulatorFrame& frame, const RunStatusLayout& layout, std::optional<std::uint16_t> fixed_seed,
                  long trajectories)
      : frame_(frame), status_(frame, layout), fixed_seed_(fixed_seed), trajectories_(trajectories) {}

  std::uint16_t AttemptSeed() const { return fixed_seed_ ? *fixed_seed_ : mcphysics::ClockSeed(); }

  // A segment from (x1, y1) to (x2, y2) in RGB(red, 0, 0), drawn with the
  // rest of its batch at the end of every trajectory and before the restart
  // question: a repaint lags the engine by a few microseconds at most.
  template <class Segment>
  void DrawSegment(const Segment& segment) {
    AddSegment(segments_, segment);
  }

  bool PollEscape() { return platform::PollEscape() != 0; }

  // After each trajectory of a run with its tally and escape flag. The
  // segments and the progress text are two drawings, so the window repaints
  // the two places they changed rather than everything between them.
  template <class Run>
  void TrajectoryFinished(const Run& run) {
    segments_.Draw();
    auto dc = frame_.window().GetDC();
    status_.UpdateProgress(dc.surface(), run.tally.done, trajectories_, run.escape_pressed);
  }

  bool AskRestart() {
    segments_.Draw();
    return status_.AskRestart();
  }

  SimulatorFrame& frame() { return frame_; }
  RunStatus& status() { return status_; }
  long trajectories() const { return trajectories_; }

 private:
  SimulatorFrame& frame_;
  RunStatus status_;
  std::optional<std::uint16_t> fixed_seed_;
  long trajectories_;
  DrawingBatch<platform::ColouredLine> segments_{frame_.window()};
};

}  // namespace shell
