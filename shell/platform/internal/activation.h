// Inside the platform layer only: waiting for a window manager to activate
// and frame a window, for automation on a real display.
#pragma once

class QWidget;

namespace platform::internal {

// Handles events until `widget` is the active window and a window manager
// has stopped moving its frame; false when it is not active after
// `timeout_ms`.
bool WaitUntilActiveAndFramed(const QWidget* widget, int timeout_ms);

}  // namespace platform::internal
