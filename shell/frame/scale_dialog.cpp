#include "shell/frame/scale_dialog.h"

#include "shell/frame/dialog_failure.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"

namespace shell {
namespace {

using platform::ControlKind;

const platform::DialogTemplate& ScaleControlTemplate() {
  static const platform::DialogTemplate dialog_template{
      "SCALECONTROL_DLG",
      "Micron-marker on Graph",
      40, 40, 180, 84,
      {
          {ControlKind::kGroupBox, -1, "Selection", 8, 4, 164, 50},
          {ControlKind::kRadio, kAutoScaleRadio, "Auto Scale", 16, 18, 150, 12, platform::kGroup},
          {ControlKind::kRadio, kSameScaleRadio, "Same Scale as Previous One", 16, 34, 150, 12},
          {ControlKind::kDefaultButton, platform::kIdOk, "OK", 65, 62, 50, 14},
      }};
  return dialog_template;
}

class ScaleControlHandler : public platform::DialogHandler {
 public:
  explicit ScaleControlHandler(bool& same_scale) : same_scale_(same_scale) {}

  void OnInit(platform::Dialog& dialog) override {
    dialog.CheckRadioButton(kAutoScaleRadio, kSameScaleRadio, same_scale_ ? kSameScaleRadio : kAutoScaleRadio);
  }

  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override {
    if (notification != platform::DialogNotification::kClicked) return;
    if (id == kAutoScaleRadio || id == kSameScaleRadio) {
      same_scale_ = id == kSameScaleRadio;
      dialog.CheckRadioButton(kAutoScaleRadio, kSameScaleRadio, id);
    } else if (id == platform::kIdOk) {
      dialog.End(platform::kIdOk);
    }
  }

 private:
  bool& same_scale_;
};

}  // namespace

bool ChooseScale(const platform::Window& owner, bool& same_scale) {
  ScaleControlHandler handler(same_scale);
  const int result = platform::DialogBox(ScaleControlTemplate(), &owner, handler);
  if (result < 0) ShowDialogFailure(&owner);
  return result == platform::kIdOk;
}

}  // namespace shell
