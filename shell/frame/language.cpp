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

platform::DialogTemplate LanguageTemplate(const LanguageControls& c) {
  using platform::ControlKind;
  return {"LANGSELECT_DLG",
          "MS Windows in Use",
          40, 40, 120, 80,
          {
              {ControlKind::kGroupBox, -1, "English? Japanese?", 10, 6, 100, 44},
              {ControlKind::kRadio, c.english, "English", 20, 18, 80, 12, platform::kGroup},
              {ControlKind::kRadio, c.japanese, "Japanese", 20, 32, 80, 12},
              {ControlKind::kDefaultButton, kOkButton, "OK", 35, 58, 50, 14},
          }};
}

class LanguageHandler : public platform::DialogHandler {
 public:
  LanguageHandler(const LanguageControls& controls, bool& japanese_ui) : c_(controls), japanese_ui_(japanese_ui) {}

  void OnInit(platform::Dialog& dialog) override {
    dialog.CheckRadioButton(c_.english, c_.japanese, japanese_ui_ ? c_.japanese : c_.english);
  }

  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override {
    if (notification != platform::DialogNotification::kClicked) return;
    if (id == c_.english || id == c_.japanese) {
      dialog.CheckRadioButton(c_.english, c_.japanese, id);
      japanese_ui_ = id == c_.japanese;
    } else if (id == kOkButton) {
      japanese_ui_ = dialog.IsButtonChecked(c_.japanese);
      dialog.End(platform::kIdOk);
    }
  }

 private:
  const LanguageControls& c_;
  bool& japanese_ui_;
};

}  // namespace

bool DetectJapaneseSystem() {
  const bool japanese_font = platform::Font::Create("ＭＳゴシック", 12).has_value();
  const std::string path = platform::GetWindowsDirectory() + "/system.ini";
  const std::string codepage =
      platform::GetPrivateProfileString("boot.description", "codepage", japanese_font ? "932" : "437", 10, path);
  return std::atoi(codepage.c_str()) == 932;
}

void LanguageDialog(const platform::Window& window, const LanguageControls& controls, bool& japanese_ui) {
  LanguageHandler handler(controls, japanese_ui);
  if (platform::DialogBox(LanguageTemplate(controls), &window, handler) < 0) ShowDialogFailure(&window);
}

}  // namespace shell
