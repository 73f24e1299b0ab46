#include "shell/frame/run_status.h"

#include "shell/frame/simulator_frame.h"
#include "shell/platform/message_box.h"

namespace shell {

platform::Point StatusPlace::On(const platform::Surface& surface) const {
  return {from_right ? surface.Width() - x : x, surface.Height() - above_bottom};
}

std::string ProgressText(long done, long total) { return "Trajectory (" + std::to_string(done * 100 / total) + "%)"; }

void WaitCursorGuard::Show() {
  if (shown_) return;
  previous_ = platform::SetCursor(platform::Cursor::kWait);
  shown_ = true;
}

void WaitCursorGuard::Restore() {
  if (!shown_) return;
  platform::SetCursor(previous_);
  shown_ = false;
}

void RunStatus::DrawEscapeText(platform::Surface& surface, platform::Colour colour) const {
  surface.TextOut(layout_.escape.On(surface), kEscapeText, colour);
}

void RunStatus::DrawProgress(platform::Surface& surface, long done, long total, platform::Colour colour) {
  if (const long percent = done * 100 / total; percent != progress_percent_) {
    progress_text_ = ProgressText(done, total);
    progress_percent_ = percent;
  }
  surface.TextOut(layout_.progress.On(surface), progress_text_, colour);
}

void RunStatus::UpdateProgress(platform::Surface& surface, long done, long total, bool interrupted) {
  DrawProgress(surface, done, total, done * 100 / total >= 100 ? platform::kWhite : kStatusRed);
  if (interrupted) DrawProgress(surface, done, total, platform::kWhite);
}

bool RunStatus::AskRestart() {
  platform::Window& window = frame_.window();
  {
    auto dc = window.GetDC();
    DrawEscapeText(dc.surface(), platform::kWhite);
  }
  CaptureOffscreenImage(frame_.offscreen, window);
  const int answer = platform::MessageBox(&window, "Restart MC calculation\nafter adjusting scale?", "WARNING",
                                          {platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion});
  if (answer == platform::kIdYes) {
    wait_cursor.Restore();
    return true;
  }
  RepaintFromOffscreen(frame_.offscreen, window);
  ReleaseOffscreenImage(frame_.offscreen);
  auto dc = window.GetDC();
  DrawEscapeText(dc.surface(), kStatusBlue);
  return false;
}

}  // namespace shell
