/*
 * Lets the user edit the zooming-out factor in a small dialog, repeating it until the value is
 * accepted or the dialog is abandoned. The handler binds the edit field to the factor's text and
 * number and records how the dialog ended. The rounds object translates that ending for the shared
 * parameters loop and restores the previous factor when needed. A backup of the text, taken before
 * the first round, is what makes the restoring possible.
 */
#include "gaspath/app/zoom_factor_command.h"

#include <string>

#include "physics/text_number.h"
#include "shell/frame/field_binding.h"
#include "shell/frame/parameters_loop.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"

namespace vapormc {
namespace {

using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

// Cancelled and invalid both close the dialog with result 0, so this value is what tells them
// apart.
enum class ZoomEnd { kCancelled, kOk, kInvalid };

const platform::DialogTemplate& ZoomTemplate() {
  static const platform::DialogTemplate t{
      "MAGSELECTION_DLG",
      "Trajectory Size in a Specimen",
      40,
      40,
      160,
      60,
      {
          {ControlKind::kStatic, -1, "Zooming Out Factor (1<=F<=100)", 10, 10, 140, 10},
          {ControlKind::kEdit, kZoomFactorField, "", 50, 22, 60, 12},
          {ControlKind::kDefaultButton, platform::kIdOk, "OK", 16, 40, 56, 14},
          {ControlKind::kButton, platform::kIdCancel, "Cancel", 88, 40, 56, 14},
      }};
  return t;
}

class ZoomHandler : public platform::DialogHandler {
 public:
  ZoomHandler(GasRunParams& run, ZoomEnd& end) : run_(run), end_(end) {}

  void OnInit(Dialog& d) override {
    shell::LimitToText<decltype(run_.f_text.text)>(d, kZoomFactorField);
    d.SetItemText(kZoomFactorField, std::string(run_.f_text.text.View()));
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    // Once an ending is recorded, later notifications are ignored; otherwise a following click
    // could replace kInvalid with kOk.
    if (d.Ended()) return;
    if (id == kZoomFactorField && notification == DialogNotification::kChange) {
      // The check runs on every change of the field, not at OK, so an unacceptable text closes the
      // dialog while it is being typed.
      if (!shell::BindField(
              d, id, run_.f_text.text, run_.f,
              [](std::string_view t) { return ZoomFactorAccepted(mcphysics::Atof(t)); }, mcphysics::Atof))
        End(d, ZoomEnd::kInvalid);
    } else if (id == platform::kIdOk && notification == DialogNotification::kClicked) {
      // The accepted text becomes the new backup, so a later restore returns to it.
      run_.f_text.SaveBackup();
      End(d, ZoomEnd::kOk);
    } else if (id == platform::kIdCancel && notification == DialogNotification::kClicked) {
      End(d, ZoomEnd::kCancelled);
    }
  }

  void OnClose(Dialog& d) override { End(d, ZoomEnd::kCancelled); }

 private:
  void End(Dialog& d, ZoomEnd end) {
    end_ = end;
    d.End(end == ZoomEnd::kOk ? 1 : 0);
  }

  GasRunParams& run_;
  ZoomEnd& end_;
};

// An invalid factor is named and the dialog opens again on the previous text.
class ZoomRounds : public shell::ParametersRounds {
 public:
  ZoomRounds(shell::SimulatorFrame& frame, GasRunParams& run) : frame_(frame), run_(run) {}

  // Clears the ending of the round before, so that an earlier rejection cannot be reported again.
  void BeginRound() override { end_ = ZoomEnd::kCancelled; }
  int ShowDialog() override {
    ZoomHandler handler(run_, end_);
    return platform::DialogBox(ZoomTemplate(), &frame_.window(), handler);
  }
  shell::DialogEnd Ended() const override {
    switch (end_) {
      case ZoomEnd::kOk: return shell::DialogEnd::kConfirmed;
      case ZoomEnd::kInvalid: return shell::DialogEnd::kRejected;
      case ZoomEnd::kCancelled: break;
    }
    return shell::DialogEnd::kClosed;
  }
  std::string_view Warning() const override { return kZoomFactorWarning; }
  void RestoreRejected() override { Restore(); }
  // The number is parsed again from the restored text, which keeps the two in agreement after a
  // rejected or cancelled edit.
  void Restore() {
    run_.f_text.RestoreBackup();
    run_.f = mcphysics::Atof(run_.f_text.text.View());
  }

 private:
  shell::SimulatorFrame& frame_;
  GasRunParams& run_;
  ZoomEnd end_ = ZoomEnd::kCancelled;
};

}  // namespace

void ZoomFactorCommand(shell::SimulatorFrame& frame, VaporMcState& state) {
  GasRunParams& run = state.params.run;
  run.f_text.SaveBackup();
  ZoomRounds rounds(frame, run);
  // Edits reach the parameters while typing, so leaving without confirmation has to undo them.
  if (!shell::DriveParametersDialog(frame, rounds)) rounds.Restore();
  frame.repaint_suppressed = false;
}

}  // namespace vapormc
