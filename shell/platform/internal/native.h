// Inside the platform layer only: the Qt widget behind a window of ours.
#pragma once

class QWidget;

namespace platform {
class Window;
namespace internal {

// The widget of `window`, or nullptr for no window.
QWidget* NativeWidget(const Window* window);

}  // namespace internal
}  // namespace platform
