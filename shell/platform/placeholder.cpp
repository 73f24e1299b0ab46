/*
 * Answers every window with a null widget, ignoring the argument.
 */
#include "shell/platform/internal/native.h"

namespace platform::internal {

QWidget* NativeWidget(const Window*) { return nullptr; }

}  // namespace platform::internal
