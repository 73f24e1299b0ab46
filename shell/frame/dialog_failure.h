// The message every program shows when one of its dialogs cannot be created.
#pragma once

namespace platform {
class Window;
}

namespace shell {

// "Unable to display dialog" ("System Error"), system-modal.
void ShowDialogFailure(const platform::Window* owner);

}  // namespace shell
