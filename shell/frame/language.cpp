/*
 * Decides whether the system counts as Japanese and lets the user switch the interface language.
 * Detection reads a code page from system.ini, with a default that depends on whether a Japanese
 * font can be created. The dialog is built from the caller's control ids and texts, and its
 * handler writes the choice straight into the caller's flag.
 */
#include "shell/frame/language.h"

#include <cstdlib>
#include <string>

#include "shell/frame/dialog_failure.h"
#include "shell/platform/dialog.h"
#include "shell/platform/font.h"
#include "shell/platform/message_box.h"
#include "shell/platform/profile.h"

namespace shell {
namespace {

constexpr int kOkButton = 1;

// Control ids come from the caller because they differ between programs; only the OK button's id
// is fixed here.
platform::DialogTemplate LanguageTemplate(const LanguageControls& c, const LanguageDialogTexts& texts) {
  using platform::ControlKind;
  platform::DialogTemplate t{texts.template_name,
                             texts.caption,
                             40, 40, 120, 80,
                             {
                                 {ControlKind::kGroupBox, -1, texts.group, 10, 6, 100, 44},
                                 {ControlKind::kRadio, c.english, texts.english, 20, 18, 80, 12, platform::kGroup},
                                 {ControlKind::kRadio, c.japanese, texts.japanese, 20, 32, 80, 12},
                             },
                             texts.font_face,
                             texts.font_points};
  // A cancel id of 0 means the dialog has no Cancel button. OK is then centred, with 35 units on
  // each side of its 50 in a width of 120; otherwise the two buttons sit side by side at 8 and 62.
  if (c.cancel == 0) {
    t.controls.push_back({ControlKind::kDefaultButton, kOkButton, "OK", 35, 58, 50, 14});
  } else {
    t.controls.push_back({ControlKind::kDefaultButton, kOkButton, "OK", 8, 58, 50, 14});
    t.controls.push_back({ControlKind::kButton, c.cancel, "Cancel", 62, 58, 50, 14});
  }
  return t;
}

class LanguageHandler : public platform::DialogHandler {
 public:
  // Holds references only, so the controls and the flag must outlive the handler. LanguageDialog
  // meets this by keeping the handler on its stack for one DialogBox call.
  LanguageHandler(const LanguageControls& controls, bool& japanese_ui) : c_(controls), japanese_ui_(japanese_ui) {}

  void OnInit(platform::Dialog& dialog) override {
    // Shows the current language before the user has clicked anything.
    dialog.CheckRadioButton(c_.english, c_.japanese, japanese_ui_ ? c_.japanese : c_.english);
  }

  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override {
    if (notification != platform::DialogNotification::kClicked) return;
    if (id == c_.english || id == c_.japanese) {
      dialog.CheckRadioButton(c_.english, c_.japanese, id);
      // The flag follows each click on a radio button, before OK is pressed.
      japanese_ui_ = id == c_.japanese;
    } else if (id == kOkButton) {
      japanese_ui_ = dialog.IsButtonChecked(c_.japanese);
      dialog.End(platform::kIdOk);
    } else if (c_.cancel != 0 && id == c_.cancel) {
      // The flag is not touched here.
      dialog.End(platform::kIdCancel);
    }
  }

 private:
  const LanguageControls& c_;
  bool& japanese_ui_;
};

}  // namespace

int ReadSystemCodePage() {
  // The font serves as evidence of the system's language only when system.ini names no code page:
  // the default is then "932" with the font and "437" without it.
  const bool japanese_font = platform::Font::Create("ＭＳゴシック", 12).has_value();
  const std::string path = platform::GetWindowsDirectory() + "/system.ini";
  const std::string codepage =
      platform::GetPrivateProfileString("boot.description", "codepage", japanese_font ? "932" : "437", 10, path);
  // Text that does not start with a number gives 0, which DetectJapaneseSystem treats as not
  // Japanese.
  return std::atoi(codepage.c_str());
}

bool DetectJapaneseSystem() { return ReadSystemCodePage() == 932; }

void LanguageDialog(const platform::Window& window, const LanguageControls& controls, bool& japanese_ui,
                    const LanguageDialogTexts& texts) {
  LanguageHandler handler(controls, japanese_ui);
  // A negative result means the dialog could not be shown. OK and Cancel both return without a
  // message, and the caller learns the choice only from the flag.
  if (platform::DialogBox(LanguageTemplate(controls, texts), &window, handler) < 0)
    ShowDialogFailure(&window, texts.failure);
}

}  // namespace shell
