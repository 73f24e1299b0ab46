/*
 * Runs the modal choice between automatic and previous scale. The template supplies the control
 * ids, the handler answers clicks by writing through a reference to the caller's flag, and
 * ChooseScale turns the dialog's result into a go-ahead or a stop.
 */
#include "shell/frame/scale_dialog.h"

#include "shell/frame/dialog_failure.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"

namespace shell {
namespace {

using platform::ControlKind;

platform::DialogTemplate ScaleControlTemplate(const ScaleControls& c) {
  return {"SCALECONTROL_DLG",
          "Micron-marker on Graph",
          40,
          40,
          180,
          84,
          {
              {ControlKind::kGroupBox, -1, "Selection", 8, 4, 164, 50},
              {ControlKind::kRadio, c.auto_scale, "Auto Scale", 16, 18, 150, 12, platform::kGroup},
              {ControlKind::kRadio, c.same_scale, "Same Scale as Previous One", 16, 34, 150, 12},
              {ControlKind::kDefaultButton, platform::kIdOk, "OK", 65, 62, 50, 14},
          }};
}

class ScaleControlHandler : public platform::DialogHandler {
 public:
  ScaleControlHandler(const ScaleControls& controls, bool& same_scale) : c_(controls), same_scale_(same_scale) {}

  void OnInit(platform::Dialog& dialog) override {
    // The two ids are the ends of the radio range, so marking one of them clears the other.
    dialog.CheckRadioButton(c_.auto_scale, c_.same_scale, same_scale_ ? c_.same_scale : c_.auto_scale);
  }

  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override {
    if (notification != platform::DialogNotification::kClicked) return;
    if (id == c_.auto_scale || id == c_.same_scale) {
      // The flag changes at the click, not at OK, so a choice made before the dialog is closed
      // another way stays with the caller.
      same_scale_ = id == c_.same_scale;
      dialog.CheckRadioButton(c_.auto_scale, c_.same_scale, id);
    } else if (id == platform::kIdOk) {
      dialog.End(platform::kIdOk);
    }
  }

 private:
  const ScaleControls& c_;
  bool& same_scale_;
};

}  // namespace

bool ChooseScale(const platform::Window& owner, const ScaleControls& controls, bool& same_scale) {
  ScaleControlHandler handler(controls, same_scale);
  const int result = platform::DialogBox(ScaleControlTemplate(controls), &owner, handler);
  // A negative result means that no dialog appeared. Any result but OK, this one included, returns
  // false.
  if (result < 0) ShowDialogFailure(&owner);
  return result == platform::kIdOk;
}

}  // namespace shell
