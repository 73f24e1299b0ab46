// What every simulator's run shows around its plot in the window: the
// status texts, the wait cursor and the question asked when a trajectory
// leaves the plot.
#pragma once

#include "shell/plots/status_texts.h"
#include "shell/platform/window.h"

namespace shell {

class SimulatorFrame;

// Shows the wait cursor for as long as it lives, or until restored.
class WaitCursorGuard {
 public:
  WaitCursorGuard() = default;
  WaitCursorGuard(const WaitCursorGuard&) = delete;
  WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;
  ~WaitCursorGuard() { Restore(); }
  // Remembers the cursor it replaces; showing it again keeps that one.
  void Show();
  void Restore();

 private:
  bool shown_ = false;
  platform::Cursor previous_ = platform::Cursor::kArrow;
};

// The status texts of a run in the frame's window.
class RunStatus : public StatusTexts {
 public:
  RunStatus(SimulatorFrame& frame, const RunStatusLayout& layout) : StatusTexts(layout), frame_(frame) {}

  // The restart question over the plot so far. The escape text goes and the
  // plot is captured first. Yes (true): the cursor comes back, for the next
  // attempt to show the wait cursor again. No: the window is repainted from
  // the capture, which removes what the box covered, the capture is released
  // and the escape text is shown again.
  bool AskRestart();

  WaitCursorGuard wait_cursor;

 private:
  SimulatorFrame& frame_;
};

}  // namespace shell
