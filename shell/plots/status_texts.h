// The texts every simulator's run shows below its plot while it runs: the
// escape text and the progress text, at places that follow the plot's size.
#pragma once

#include <string>

#include "shell/platform/surface.h"

namespace shell {

inline constexpr char kEscapeText[] = "Press ESC key for interruption.";
inline constexpr platform::Colour kStatusBlue = platform::kBlue;
inline constexpr platform::Colour kStatusRed = platform::kRed;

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

class StatusTexts {
 public:
  explicit StatusTexts(const RunStatusLayout& layout) : layout_(layout) {}

  // Blue shows the escape text; white erases it.
  void DrawEscapeText(platform::Surface& surface, platform::Colour colour) const;
  void DrawProgress(platform::Surface& surface, long done, long total, platform::Colour colour) const;
  // After each trajectory: red while below 100 percent, white (erased) at
  // 100; erased too when the run was interrupted.
  void UpdateProgress(platform::Surface& surface, long done, long total, bool interrupted) const;

 private:
  RunStatusLayout layout_;
  // The progress text of the percentage drawn last: it is drawn again after
  // every trajectory and changes a hundred times a run.
  mutable long progress_percent_ = -1;
  mutable std::string progress_text_;
};

}  // namespace shell
