// The message every program shows when one of its dialogs cannot be created.
#pragma once

#include <string>

namespace platform {
class Window;
}

namespace shell {

struct DialogFailureText {
  std::string text = "Unable to display dialog";
  std::string caption = "System Error";
};

// The failure's message box, system-modal, with the stop icon.
void ShowDialogFailure(const platform::Window* owner, const DialogFailureText& message = {});

}  // namespace shell
