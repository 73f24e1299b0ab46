/*
 * Runs the Parameters dialog against the live program state and starts the simulation once the
 * values are confirmed. Each edit passes through CheckField, which either stores the text and its
 * number or closes the dialog with a result code naming the field. DepthParametersRounds
 * translates that code for the shell's loop, which shows the warning, has the old text restored
 * and opens the dialog again. ParametersCommand then makes the checks that have to wait for OK and
 * calls RunPhiRhoZ.
 */
#include "depthdist/app/parameters_dialog.h"

#include <string>

#include "depthdist/app/run_phi_rho_z.h"
#include "physics/text_number.h"
#include "shell/frame/parameters_loop.h"
#include "shell/platform/dialog.h"

namespace depthmc {
namespace {

using platform::ControlKind;
using platform::DialogNotification;

// A field is read with at most 19 characters.
constexpr int kFieldChars = 19;

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t;
  t.name = "PARAMETERS_DLG";
  t.caption = "Parameters";
  t.cx = 220;
  t.cy = 195;
  auto& c = t.controls;
  c.push_back({ControlKind::kStatic, -1, "Screensaver is turned off during operation.", 5, 6, 210, 9,
               platform::kCentred});
  c.push_back({ControlKind::kGroupBox, -1, "Display Phi-Ro-Z Distribution?", 10, 18, 200, 26});
  c.push_back({ControlKind::kRadio, kBarsYes, "Yes", 40, 29, 50, 11, platform::kGroup});
  c.push_back({ControlKind::kRadio, kBarsNo, "No", 120, 29, 50, 11});
  struct Row {
    int id;
    const char* label;
  };
  constexpr Row kRows[] = {{kEoField, "Beam Voltage (kV) (1<=Eo<=500)"},
                           {kNameField, "Specimen Name :"},
                           {kDensityField, "Target Density (g/cc) (0<Rho<23)"},
                           {kTiltField, "Specimen Tilt (deg) (0<=T<90)"},
                           {kTrajectoriesField, "Trajectory Number (N=1,2,..,1000)"},
                           {kTakeoffField, "Takeoff Angle (deg) (0<Phi<90)"}};
  int y = 51;
  // Rows are 15 units apart from y 51, so the sixth stands at 126, above the rule at 142. Every
  // field ends at x 210: a width of 46 from 164, or 128 from 82 for the name.
  for (const Row& row : kRows) {
    // The name is the longest text; its field starts right after its label.
    const int field_x = row.id == kNameField ? 82 : 164;
    c.push_back({ControlKind::kStatic, -1, row.label, 10, y + 2, field_x - 12, 9});
    c.push_back({ControlKind::kEdit, row.id, "", field_x, y, 210 - field_x, 12});
    y += 15;
  }
  c.push_back({ControlKind::kStatic, -1, "---------------------------------", 10, 142, 150, 9});
  c.push_back({ControlKind::kStatic, -1, "Supposition of x-ray generation ratio", 10, 152, 160, 9});
  c.push_back({ControlKind::kStatic, -1, "K : L : M = 1.0 : 0.5 : 0.125", 10, 162, 160, 9});
  c.push_back({ControlKind::kDefaultButton, kParametersOk, "OK", 160, 174, 50, 14});
  c.push_back({ControlKind::kIcon, -1, "", 175, 145, 20, 20});
  return t;
}

// The values follow the member order of ParameterBackups. All six are strings, so a swapped pair
// would still compile and would restore the wrong field.
void SaveBackups(DepthMcState& state) {
  const DepthRunParams& p = state.params;
  state.backups = {p.e0_text, state.specimen.name, state.specimen.density_text, p.tilt_text, p.n_text,
                   p.takeoff_text};
}

// The field a rejected value came from gets its text from the opening back.
void RestoreRejectedField(DepthMcState& state, DialogResult result) {
  // Only the text goes back here. Its number is read again when the dialog reopens, because OnInit
  // sets the field and that runs CheckField.
  DepthRunParams& p = state.params;
  const ParameterBackups& b = state.backups;
  switch (result) {
    case DialogResult::kEo: p.e0_text = b.e0; break;
    case DialogResult::kName: state.specimen.name = b.name; break;
    case DialogResult::kDensity: state.specimen.density_text = b.density; break;
    case DialogResult::kTilt: p.tilt_text = b.tilt; break;
    case DialogResult::kTrajectories: p.n_text = b.n; break;
    case DialogResult::kTakeoff: p.takeoff_text = b.takeoff; break;
    default: break;
  }
}

// Writes accepted values straight into the state, not into a copy, so closing the dialog from the
// system menu doesn't undo earlier edits.
class ParametersHandler : public platform::DialogHandler {
 public:
  explicit ParametersHandler(DepthMcState& state) : state_(state) {}

  void OnInit(platform::Dialog& d) override {
    const DepthRunParams& p = state_.params;
    d.CheckRadioButton(kBarsYes, kBarsNo, p.show_phi_bars == 0 ? kBarsYes : kBarsNo);
    // Each text set notifies its field, so the numbers are read again at
    // every opening; a check that closes the dialog stops the rest.
    const std::string texts[] = {p.e0_text,  state_.specimen.name, state_.specimen.density_text,
                                 p.tilt_text, p.n_text,            p.takeoff_text};
    const int ids[] = {kEoField, kNameField, kDensityField, kTiltField, kTrajectoriesField, kTakeoffField};
    // Setting a text runs CheckField before the next one is set, so Ended can turn true in the
    // middle of the loop. Going on would let a later field replace the result code of the first
    // rejection.
    for (int i = 0; i < 6 && !d.Ended(); ++i) d.SetItemText(ids[i], texts[i]);
  }

  void OnCommand(platform::Dialog& d, int id, DialogNotification n) override {
    if (n == DialogNotification::kChange) {
      CheckField(d, id);
    } else if (n == DialogNotification::kClicked) {
      Click(d, id);
    }
  }

  // Ends with whatever code the state holds: kNone if nothing was chosen in this round, or kYes or
  // kNo after a click on a radio button.
  void OnClose(platform::Dialog& d) override { d.End(static_cast<int>(state_.result)); }

 private:
  void Close(platform::Dialog& d, DialogResult result) {
    state_.result = result;
    d.End(static_cast<int>(result));
  }

  // Close doesn't leave this function, so the line after a rejection still runs. It reads the
  // number from the stored text, not from the field, which keeps the two in step: if the voltage
  // was 20 and the new entry is refused, e0_text stays "20" and e0 is 20 again.
  void CheckField(platform::Dialog& d, int id) {
    DepthRunParams& p = state_.params;
    DepthSpecimen& s = state_.specimen;
    const std::string text = d.GetItemText(id, kFieldChars);
    const double v = mcphysics::Atof(text);
    switch (id) {
      case kEoField:
        if (EoAccepted(v)) p.e0_text = text; else Close(d, DialogResult::kEo);
        p.e0 = mcphysics::Atof(p.e0_text);
        break;
      case kNameField:
        // The name can't be edited freely: any text other than the selected specimen's name closes
        // the dialog. Nothing is stored, as the specimen already holds its name.
        if (text != state_.selection_name) Close(d, DialogResult::kName);
        break;
      case kDensityField:
        // Density and take-off use looser checks while typing, since a valid number can pass
        // through an unfinished one: 0.5 begins as 0. ParametersCommand tests both again after OK.
        if (DensityWhileTyping(v)) s.density_text = text; else Close(d, DialogResult::kDensity);
        s.density = mcphysics::Atof(s.density_text);
        break;
      case kTiltField:
        if (TiltAccepted(v)) p.tilt_text = text; else Close(d, DialogResult::kTilt);
        p.tilt = mcphysics::Atof(p.tilt_text);
        break;
      case kTrajectoriesField:
        if (TrajectoriesAccepted(text)) p.n_text = text; else Close(d, DialogResult::kTrajectories);
        p.n = mcphysics::Atoi(p.n_text);
        break;
      case kTakeoffField:
        if (TakeoffWhileTyping(v)) p.takeoff_text = text; else Close(d, DialogResult::kTakeoff);
        p.takeoff = mcphysics::Atof(p.takeoff_text);
        break;
      default: break;
    }
  }

  void Click(platform::Dialog& d, int id) {
    switch (id) {
      case kBarsYes:
      case kBarsNo:
        d.CheckRadioButton(kBarsYes, kBarsNo, id);
        // The flag is inverted against its name: 0 stands for Yes and 1 for No, here, in OnInit
        // and on OK.
        state_.params.show_phi_bars = id == kBarsYes ? 0 : 1;
        state_.result = id == kBarsYes ? DialogResult::kYes : DialogResult::kNo;
        break;
      case kParametersOk:
        SaveBackups(state_);
        state_.params.show_phi_bars = d.IsButtonChecked(kBarsYes) ? 0 : 1;
        // No field is checked here, because each change was already checked as it was made.
        Close(d, DialogResult::kOk);
        break;
      default: break;
    }
  }

  DepthMcState& state_;
};

}  // namespace

// Built on first use and shared by later openings; the current texts are filled in by OnInit.
const platform::DialogTemplate& ParametersTemplate() {
  static const platform::DialogTemplate t = MakeTemplate();
  return t;
}

int ShowParametersDialog(const platform::Window& owner, DepthMcState& state) {
  ParametersHandler handler(state);
  return platform::DialogBox(ParametersTemplate(), &owner, handler);
}

namespace {

// The dialog's openings as the shell's parameters loop drives them.
class DepthParametersRounds : public shell::ParametersRounds {
 public:
  DepthParametersRounds(const platform::Window& owner, DepthMcState& state) : owner_(owner), state_(state) {}

  void BeginRound() override {
    // Backups are taken before each opening, so a rejection returns to the text this round started
    // with. Clearing the result keeps the last round's rejection from being reported again if the
    // dialog is simply closed.
    SaveBackups(state_);
    state_.result = DialogResult::kNone;
  }
  int ShowDialog() override { return ShowParametersDialog(owner_, state_); }
  shell::DialogEnd Ended() const override {
    // OK is tested first; of the other codes, those with a warning text count as rejected and the
    // rest as a plain close. A new code for a bad value therefore needs a text in WarningText to
    // make the loop reopen.
    if (state_.result == DialogResult::kOk) return shell::DialogEnd::kConfirmed;
    return Warning().empty() ? shell::DialogEnd::kClosed : shell::DialogEnd::kRejected;
  }
  std::string_view Warning() const override { return WarningText(state_.result); }
  void RestoreRejected() override { RestoreRejectedField(state_, state_.result); }

 private:
  const platform::Window& owner_;
  DepthMcState& state_;
};

}  // namespace

void ParametersCommand(shell::SimulatorFrame& frame, DepthMcState& state) {
  const platform::Window& window = frame.window();
  DepthParametersRounds rounds(window, state);
  const bool confirmed = shell::DriveParametersDialog(frame, rounds);
  // Repainting is allowed again before a warning box or the run uses the window.
  frame.repaint_suppressed = false;
  if (confirmed) {
    // These two failures end the command with a warning and don't reopen the dialog. The values
    // stay in the state, so the next opening shows them again.
    if (state.specimen.density == 0) {
      shell::ShowValueWarning(window, WarningText(DialogResult::kDensity));
    } else if (!TakeoffOnConfirmation(state.params.takeoff)) {
      shell::ShowValueWarning(window, WarningText(DialogResult::kTakeoff));
    } else {
      RunPhiRhoZ(frame, state);
    }
  }
  // Reset on every path, so that no code from this command outlives it.
  state.result = DialogResult::kNone;
}

}  // namespace depthmc
