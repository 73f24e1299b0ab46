// Reading the screen on an X11 display: the mouse captured over the whole
// screen for one window, lines inverted on the whole display (drawn twice,
// they restore it) and a copy of a screen rectangle. Where the display is
// not X11 (a Wayland session, no display at all) none of this is possible,
// and CheckScreenAccess says why.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "shell/platform/geometry.h"
#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace platform {

enum class ScreenAccess {
  kAvailable,
  kWayland,       // the desktop does not let one program read the others' pixels
  kNoX11Display,  // no X server (or the program is not shown on one)
};
ScreenAccess CheckScreenAccess();

// Until ReleaseScreenMouse, every press, move and release of the mouse
// anywhere on the screen reaches `window`'s handler, in client coordinates
// relative to the client origin at the time of the call, and `cursor` is
// shown wherever the mouse is. False when the mouse cannot be captured.
bool CaptureScreenMouse(Window& window, Cursor cursor);
void ReleaseScreenMouse();
bool IsScreenMouseCaptured();

// Inverts every pixel of the path from `from` toward `to` (screen
// coordinates, `to` excluded) on the whole display, over every window.
void InvertScreenLine(Point from, Point to);

// The pixels the screen shows in `rect` (screen coordinates, not empty);
// parts beyond the screen are black. Nothing without screen access.
std::optional<Surface> CopyScreenRect(const Rect& rect);

namespace automation {

// Presses the left button at `from`, moves to `to` in `steps` moves and
// releases it there (screen coordinates), through the X server as a user's
// mouse does, so that a captured mouse sees it; then handles what the moves
// caused. False without screen access.
bool DragOnScreen(Point from, Point to, int steps = 8);
// Clicks the left button at `at` (screen coordinates) through the X server.
bool ClickOnScreen(Point at);
// Presses and releases each key in turn through the X server, as a user's
// keyboard does: X key names ("2", "Tab", "Return", "Escape"), with "alt+",
// "ctrl+" or "shift+" before one pressed with that key held ("alt+m"); then
// handles what they caused. False without screen access or for a name no key
// of the keyboard has.
bool PressKeysOnScreen(std::initializer_list<std::string_view> keys);

}  // namespace automation
}  // namespace platform
