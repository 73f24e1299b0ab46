// Modal message boxes: text with line breaks, a caption, buttons and an icon;
// the call returns the button pressed.
#pragma once

#include <string_view>

namespace platform {

class Window;

// Button identifiers, as dialogs and message boxes return them.
enum ButtonId : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdAbort = 3,
  kIdRetry = 4,
  kIdIgnore = 5,
  kIdYes = 6,
  kIdNo = 7,
};

enum class MessageButtons { kOk, kOkCancel, kYesNo, kAbortRetryIgnore };
enum class MessageIcon { kNone, kInformation, kWarning, kQuestion, kStop };
// Every box is modal to the whole program; system-modal boxes also stay on top.
enum class Modality { kApplication, kTask, kSystem };

struct MessageBoxStyle {
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;
  Modality modality = Modality::kApplication;
};

// Shows the box over `owner` (or the screen) and returns the ButtonId pressed.
// Escape or closing the box answers Cancel where there is one, OK on a box
// with OK alone; a Yes/No or Abort/Retry/Ignore box ignores both.
int MessageBox(const Window* owner, std::string_view text, std::string_view caption,
               MessageBoxStyle style = {});

// Sounds the default beep.
void MessageBeep();

}  // namespace platform
