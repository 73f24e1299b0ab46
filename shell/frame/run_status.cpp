/*
 * Guards the wait cursor and puts the restart question. AskRestart leaves the capture in the
 * frame's offscreen image after a yes, where BeginPlot releases it. After a no it repaints from
 * the capture before releasing it.
 */
#include "shell/frame/run_status.h"

#include "shell/frame/simulator_frame.h"
#include "shell/platform/message_box.h"

namespace shell {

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

bool RunStatus::AskRestart() {
  platform::Window& window = frame_.window();
  {
    auto dc = window.GetDC();
    // White on the white plot background makes the text vanish, so the capture below does not
    // contain it.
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
