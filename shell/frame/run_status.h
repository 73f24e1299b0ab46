// What every simulator's run shows around its plot: the escape text, the
// progress text, the wait cursor and the question asked when a trajectory
// leaves the plot.
#pragma once

#include <string>

#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace shell {

class SimulatorFrame;

inline constexpr char kEscapeText[] = "Press ESC key for interruption.";
inline constexpr platform::Colour kStatusBlue = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour kStatusRed = platform::Rgb(255, 0, 0);

// A place of the client area measured from its bottom edge and from its left
// (or right) edge, so that it follows the window's size.
struct StatusPlace {
  int x = 0;
  int above_bottom = 0;
  bool from_right = false;
  platform::Point On(const platform::Surface& surface) const;
};

struct RunStatusLayout {
  StatusPlace escape;
  StatusPlace progress;
};

// "Trajectory (" trunc(done * 100 / total) "%)".
std::string ProgressText(long done, long total);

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

class RunStatus {
 public:
  RunStatus(SimulatorFrame& frame, const RunStatusLayout& layout) : frame_(frame), layout_(layout) {}

  // Blue shows the escape text; white erases it.
  void DrawEscapeText(platform::Surface& surface, platform::Colour colour) const;
  void DrawProgress(platform::Surface& surface, long done, long total, platform::Colour colour);
  // After each trajectory: red while below 100 percent, white (erased) at
  // 100; erased too when the run was interrupted.
  void UpdateProgress(platform::Surface& surface, long done, long total, bool interrupted);

  // The restart question over the plot so far. The escape text goes and the
  // plot is captured first. Yes (true): the cursor comes back, for the next
  // attempt to show the wait cursor again. No: the window is repainted from
  // the capture, which removes what the box covered, the capture is released
  // and the escape text is shown again.
  bool AskRestart();

  WaitCursorGuard wait_cursor;

 private:
  SimulatorFrame& frame_;
  RunStatusLayout layout_;
  // The progress text of the percentage drawn last: it is drawn again after
  // every trajectory and changes a hundred times a run.
  long progress_percent_ = -1;
  std::string progress_text_;
};

}  // namespace shell
