#include "shell/frame/dialog_failure.h"

#include "shell/platform/message_box.h"

namespace shell {

void ShowDialogFailure(const platform::Window* owner) {
  platform::MessageBox(owner, "Unable to display dialog", "System Error",
                       {platform::MessageButtons::kOk, platform::MessageIcon::kStop, platform::Modality::kSystem});
}

}  // namespace shell
