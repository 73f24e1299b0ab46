/*
 * Runs a small windowed program whose menu leads to a settings dialog and a drawing loop. Start
 * creates the window with the program itself as handler, and menu commands arrive in the OnCommand
 * overload that takes a window. Settings runs the dialog modally, while the dialog overload of
 * OnCommand checks the field and stores each accepted value in lines, which Draw reads later. The
 * two sides share settings_state_, which tells Settings why the dialog ended and whether to open
 * it again.
 */
#include "shell/platform/demo/demo_program.h"

#include <cmath>

#include "shell/platform/application.h"
#include "shell/platform/key_poll.h"
#include "shell/platform/message_box.h"
#include "shell/platform/surface.h"

namespace platform_demo {
namespace {

using platform::ControlKind;

const platform::MenuTemplate kMenu = {
    "DEMO_MENU",
    {platform::MenuItem::Popup("&Demo", {platform::MenuItem::Command("&Settings...", kSettings),
                                         platform::MenuItem::Command("&Draw", kDraw),
                                         platform::MenuItem::Separator(),
                                         platform::MenuItem::Command("E&xit", kExit)}),
     platform::MenuItem::Popup("&Help", {platform::MenuItem::Command("&About...", 204)}, true)},
};

// Sizes and control positions are in dialog units. The label's id of -1 keeps it out of the
// dialog's control map.
const platform::DialogTemplate kSettingsDialog = {
    "DEMO_DLG",
    "Settings",
    20, 20, 160, 64,
    {
        {ControlKind::kStatic, -1, "Number of lines (1<=N<=500)", 8, 8, 144, 10},
        {ControlKind::kEdit, kLinesField, "", 8, 22, 60, 12},
        {ControlKind::kDefaultButton, kOkButton, "OK", 104, 42, 48, 14},
    },
};

constexpr char kLinesWarning[] = "Input a proper value!\n      (1<=N<=500)";

std::string ProgressText(int drawn) { return "Lines drawn: " + std::to_string(drawn); }

}  // namespace

bool DemoProgram::Start() {
  platform::WindowDescription description;
  description.class_name = "PlatformDemo";
  description.title = "Platform Demo";
  description.frame = {40, 40, 40 + 480, 40 + 360};
  // Only a pointer is passed, and kMenu has static storage, so it outlives the window.
  description.menu = &kMenu;
  window_ = platform::Window::Create(description, *this);
  if (!window_) return false;
  window_->Show(platform::ShowCommand::kNormal);
  return true;
}

void DemoProgram::OnCommand(platform::Window&, int id, int) {
  switch (id) {
    case kSettings: Settings(); break;
    case kDraw: Draw(); break;
    case kExit: window_->Destroy(); break;
    default: break;
  }
}

void DemoProgram::OnDestroy(platform::Window&) { platform::PostQuitMessage(0); }

// Reopens the dialog after every rejected value, with the last good text back.
void DemoProgram::Settings() {
  for (;;) {
    // Clears the last pass's kRejected, so the test below sees this pass's outcome.
    settings_state_ = SettingsState::kClosed;
    lines_backup = lines_text;
    if (platform::DialogBox(kSettingsDialog, window_.get(), *this) < 0) {
      platform::MessageBox(window_.get(), "Unable to display dialog", "System Error",
                           {platform::MessageButtons::kOk, platform::MessageIcon::kStop, platform::Modality::kSystem});
      return;
    }
    if (settings_state_ != SettingsState::kRejected) return;
    platform::MessageBox(window_.get(), kLinesWarning, "WARNING",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
    // Values accepted before the bad one have already changed lines_text and lines. Deleting "100"
    // digit by digit stores 10, then 1, and the empty field is rejected. The text goes back to
    // "100" here, and lines follows when the reopened dialog's OnInit sets the field.
    lines_text = lines_backup;
  }
}

void DemoProgram::OnInit(platform::Dialog& dialog) {
  dialog.LimitText(kLinesField, 3);
  // Setting the text notifies kChange, so the dialog's OnCommand checks it before the dialog is
  // shown.
  dialog.SetItemText(kLinesField, lines_text);
}

void DemoProgram::OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification) {
  if (id == kLinesField) {
    const std::string text = dialog.GetItemText(kLinesField, 3);
    // Empty or non-numeric text gives 0, which the range check rejects. Three characters still
    // allow 501 to 999, hence the upper bound.
    const int n = std::atoi(text.c_str());
    if (n < 1 || n > 500) {
      settings_state_ = SettingsState::kRejected;
      dialog.End(0);
      return;
    }
    lines_text = text;
    lines = n;
  } else if (id == kOkButton) {
    settings_state_ = SettingsState::kOk;
    dialog.End(1);
  }
}

void DemoProgram::OnClose(platform::Dialog& dialog) {
  settings_state_ = SettingsState::kClosed;
  dialog.End(0);
}

// Draws a fan of lines one by one, polling Escape after each as a simulation does.
void DemoProgram::Draw() {
  window_->Invalidate(true);
  window_->Update();
  const platform::Cursor previous = platform::SetCursor(platform::Cursor::kWait);
  const platform::Rect client = window_->ClientRect();
  const platform::Point origin{client.Width() / 2, client.Height() - 30};
  lines_drawn = 0;
  interrupted = false;
  for (int i = 0; i < lines; ++i) {
    // The half step centres each line in its share of the half circle: two lines stand at 45 and
    // 135 degrees.
    const double angle = 3.14159265 * (i + 0.5) / lines;
    const platform::Point end{origin.x + static_cast<int>(std::cos(angle) * (client.Height() - 80)),
                              origin.y - static_cast<int>(std::sin(angle) * (client.Height() - 80))};
    {
      auto dc = window_->GetDC();
      dc->Line(origin, end, platform::Rgb(255 * i / lines, 0, 255 - 255 * i / lines));
      // Paints the old count over in white before the new one is drawn in black at the same place.
      dc->TextOut({10, 10}, ProgressText(lines_drawn), platform::kWhite);
      ++lines_drawn;
      dc->TextOut({10, 10}, ProgressText(lines_drawn), platform::kBlack);
    }
    if (platform::PollEscape() != 0) {
      interrupted = true;
      break;
    }
  }
  auto dc = window_->GetDC();
  dc->TextOut({10, client.Height() - 22}, interrupted ? "Interrupted." : "Done.", platform::Rgb(0, 0, 255));
  platform::SetCursor(previous);
}

}  // namespace platform_demo
