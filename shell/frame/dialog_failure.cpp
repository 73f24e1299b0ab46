/*
 * Turns a dialog failure's text and caption into a message box that offers only OK, so no answer
 * is returned.
 */
#include "shell/frame/dialog_failure.h"

#include "shell/platform/message_box.h"

namespace shell {

void ShowDialogFailure(const platform::Window* owner, const DialogFailureText& message) {
  platform::MessageBox(owner, message.text, message.caption,
                       {platform::MessageButtons::kOk, platform::MessageIcon::kStop, platform::Modality::kSystem});
}

}  // namespace shell
