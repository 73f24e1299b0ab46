/*
 * Shows the parameters dialog and carries each accepted change straight into the parameter store,
 * both text and number. A refused value ends the dialog at once, and param_state names the field,
 * so that the caller can warn and put back that field's backup. Filling the fields at opening can
 * raise the same change notifications as typing, so stored values pass through the same checks. OK
 * only renews the backups and closes; the limits for confirmation are tested by the caller
 * afterwards.
 */
#include "gaspath/app/gas_parameters_dialog.h"

#include <string>

#include "physics/text_number.h"
#include "shell/frame/element_lookup.h"
#include "shell/frame/field_binding.h"
#include "shell/platform/dialog.h"
#include "simcore/shared_checks.h"

namespace vapormc {
namespace {

using mcphysics::Atof;
using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

constexpr shell::ElementFiles kElementFiles{
    {"aw_data", "Put the file, AW_DATA,\n in the same directory\n in which VAPORMC program installed."},
    {"aro_data", "Put the file, ARO_DATA,\n in the same directory\n in which VAPORMC program installed."}};
// Element data exists for the natural elements only.
constexpr double kLastLookedUpZ = 92;

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t{"PARAMETERS_DLG", "Parameters", 20, 20, 250, 214, {}};
  auto add = [&t](ControlKind kind, int id, std::string_view text, int x, int y, int cx, int cy,
                  unsigned style = platform::kNoStyle) {
    t.controls.push_back({kind, id, std::string(text), x, y, cx, cy, style});
  };
  add(ControlKind::kStatic, -1, "Screensaver is turned off during operation.", 10, 6, 230, 10, platform::kCentred);
  const struct {
    int id;
    std::string_view label;
    int y;
  } fields[] = {
      {kEoField, "Beam Voltage (kV) (0.5<=Eo<=500)", 34},
      {kPressureField, "Gas Pressure (Torr) (0.02<=P<=20)", 50},
      {kPathLengthField, "Path Length (mm) (1<=L<=200)", 66},
      {kTrajectoriesField, "Traj. Number (N=1,2,3,...,100000)", 82},
      {kAtomicNumberField, "Atomic Number (1<=Z<=99)", 122},
      {kAtomicWeightField, "Atomic Weight (1<=W<=260)", 138},
      {kDensityField, "Target Density (g/cc) (0<Rho<23)", 154},
  };
  // The boxes are sized by hand around the rows: the first spans y 20 to 102 for edits from 34 to
  // 94, the second 108 to 174 for edits from 122 to 166. A row added to the table needs its box,
  // and what lies below it, moved too.
  add(ControlKind::kGroupBox, -1, "Halvane SEM Condition", 6, 20, 238, 82);
  add(ControlKind::kGroupBox, -1, "Specimen Condition", 6, 108, 238, 66);
  for (const auto& f : fields) {
    // The label starts 2 units lower and is 2 units shorter, so both end level: for the row at 34,
    // the label covers 36 to 46 and the edit 34 to 46.
    add(ControlKind::kStatic, -1, f.label, 14, f.y + 2, 150, 10);
    add(ControlKind::kEdit, f.id, "", 170, f.y, 64, 12);
  }
  add(ControlKind::kStatic, -1, "Gas :", 14, 182, 40, 10);
  add(ControlKind::kEdit, kGasNameField, "", 58, 180, 100, 12);
  add(ControlKind::kIcon, -1, "", 14, 194, 20, 20);
  add(ControlKind::kDefaultButton, kParametersOkButton, "OK", 170, 194, 64, 14);
  return t;
}

const platform::DialogTemplate& ParametersTemplate() {
  static const platform::DialogTemplate dialog_template = MakeTemplate();
  return dialog_template;
}

// Works on the store itself through p_, not on a copy, so an accepted change stays in the store
// however the dialog ends. The way back is the backup held beside each text.
class GasParametersHandler : public platform::DialogHandler {
 public:
  GasParametersHandler(shell::SimulatorFrame& frame, VaporMcState& state)
      : frame_(frame), state_(state), p_(state.params) {}

  void OnInit(Dialog& d) override {
    // Each field takes at most what its text holds, so that the value checked
    // is the value stored.
    using ValueText = decltype(p_.run.eo_text.text);
    for (const int id : {kEoField, kPressureField, kPathLengthField, kAtomicNumberField, kAtomicWeightField,
                         kDensityField})
      shell::LimitToText<ValueText>(d, id);
    // The trajectory count has a limit of its own, not the capacity of its text.
    d.LimitText(kTrajectoriesField, simcore::kTrajectoryFieldChars);
    shell::LimitToText<decltype(p_.gas.name.text)>(d, kGasNameField);
    // Each text is read when it is set: a lookup of the atomic number changes
    // the weight and density texts that follow it.
    const auto show = [&d](int id, auto& text) {
      // Setting an earlier text may have led to a rejection that ended the dialog; the remaining
      // fields are then left unset.
      if (!d.Ended()) d.SetItemText(id, std::string(text.View()));
    };
    show(kEoField, p_.run.eo_text.text);
    show(kPressureField, p_.gas.p_text.text);
    show(kPathLengthField, p_.gas.l_text.text);
    show(kTrajectoriesField, p_.run.n_text.text);
    show(kAtomicNumberField, p_.specimen.z_text.text);
    show(kAtomicWeightField, p_.specimen.w_text.text);
    show(kDensityField, p_.specimen.rho_text.text);
    show(kGasNameField, p_.gas.name.text);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    // A notification that comes after the end must not replace param_state, which tells the caller
    // why the dialog closed.
    if (d.Ended()) return;
    if (id == kParametersOkButton) {
      if (notification == DialogNotification::kClicked) Confirm(d);
      return;
    }
    if (notification != DialogNotification::kChange) return;
    switch (id) {
      case kEoField:
        BindValue(d, id, p_.run.eo_text.text, p_.run.eo, simcore::EoWhileTyping, GasParamState::kEo);
        break;
      case kPressureField:
        BindValue(d, id, p_.gas.p_text.text, p_.gas.p, PressureWhileTyping, GasParamState::kPressure);
        break;
      case kPathLengthField:
        BindValue(d, id, p_.gas.l_text.text, p_.gas.l, PathLengthAccepted, GasParamState::kPathLength);
        break;
      case kTrajectoriesField:
        // The count is a whole number read with Atol, and its check takes the text itself, so it
        // cannot go through BindValue, which is made for doubles.
        if (!shell::BindField(d, id, p_.run.n_text.text, p_.run.n, simcore::TrajectoriesAccepted, mcphysics::Atol))
          Close(d, GasParamState::kTrajectories);
        break;
      case kAtomicNumberField: OnAtomicNumber(d); break;
      case kAtomicWeightField:
        BindValue(d, id, p_.specimen.w_text.text, p_.specimen.w, simcore::AtomicWeightAccepted,
                  GasParamState::kAtomicWeight);
        break;
      case kDensityField:
        BindValue(d, id, p_.specimen.rho_text.text, p_.specimen.rho, simcore::DensityWhileTyping,
                  GasParamState::kDensity);
        break;
      // The text set at opening equals the stored name and passes. An edit that makes them differ
      // closes the dialog, and nothing is written to the store.
      case kGasNameField:
        // The gas is chosen in the gas library only.
        if (d.GetItemText(id, static_cast<int>(p_.gas.name.text.kCapacity)) != p_.gas.name.text.View())
          Close(d, GasParamState::kGasName);
        break;
      default: break;
    }
  }

  // Clearing the library flag means that the next accepted whole atomic number up to 92 looks up
  // weight and density again. Texts already stored are not put back here.
  void OnClose(Dialog& d) override {
    frame_.repaint_suppressed = false;
    p_.specimen.from_library = false;
    Close(d, GasParamState::kClosed);
  }

 private:
  // The result is 1 for OK and 0 for both a plain close and a rejection, so only param_state tells
  // those two apart.
  void Close(Dialog& d, GasParamState state) {
    state_.param_state = state;
    d.End(state == GasParamState::kOk ? 1 : 0);
  }

  // No value is checked here, since each was checked as it changed. The new backups make the
  // confirmed texts the ones that a later RestoreBackup returns to.
  void Confirm(Dialog& d) {
    SaveDialogBackups(p_);
    Close(d, GasParamState::kOk);
  }

  // A value field: its check on the value typed, and the state that rejects it.
  template <class Text>
  bool BindValue(Dialog& d, int id, Text& text, double& number, bool (*accepted)(double), GasParamState rejected) {
    // Atof serves both the check and the stored number, so the two cannot disagree about a text.
    // After false the dialog has ended, and a caller with more to do must stop.
    if (shell::BindField(
            d, id, text, number, [accepted](std::string_view t) { return accepted(Atof(t)); }, Atof))
      return true;
    Close(d, rejected);
    return false;
  }

  void OnAtomicNumber(Dialog& d) {
    simcore::MaterialParams& s = p_.specimen;
    // The flag was set by an earlier lookup, which left the dialog open; it is this next change of
    // the atomic number that closes it.
    if (state_.element_file_missing) {
      // Cleared here, not only by the next lookup, so that the next opening
      // looks again instead of closing at once for ever.
      state_.element_file_missing = false;
      frame_.repaint_suppressed = false;
      s.from_library = false;
      return Close(d, GasParamState::kClosed);
    }
    if (!BindValue(d, kAtomicNumberField, s.z_text.text, s.z, SpecimenAtomicNumberAccepted,
                   GasParamState::kAtomicNumber))
      return;
    const double v = Atof(s.z_text.text.View());
    const long n = mcphysics::Atol(s.z_text.text.View());
    // Only whole numbers up to 92 are looked up. "29" reads as 29 both ways and goes on; "29.5"
    // reads as 29.5 and 29 and stops here, as does "95". The number stays stored, and weight and
    // density keep their values.
    if (static_cast<double>(n) != v || s.z > kLastLookedUpZ) return;
    // With the library flag set the lookup is skipped, and the stored weight and density are
    // simply shown again. A failed lookup leaves both controls as they are.
    if (!s.from_library &&
        !shell::LookUpWeightAndDensity(&frame_.window(), kElementFiles, static_cast<int>(n), s.w_text.text, s.w,
                                       s.rho_text.text, s.rho, state_.element_file_missing))
      return;
    // Setting the weight can raise its own change notification, whose check may end the dialog;
    // hence the test before the density is set.
    d.SetItemText(kAtomicWeightField, std::string(s.w_text.text.View()));
    if (!d.Ended()) d.SetItemText(kDensityField, std::string(s.rho_text.text.View()));
  }

  shell::SimulatorFrame& frame_;
  VaporMcState& state_;
  GasParameterStore& p_;
};

}  // namespace

// Backs up texts only; after a restore the number has to be read from its text again. It runs when
// a round begins and again on OK, so a new field with a backup must be added here to be
// restorable.
void SaveDialogBackups(GasParameterStore& p) {
  p.run.eo_text.SaveBackup();
  p.run.n_text.SaveBackup();
  p.gas.p_text.SaveBackup();
  p.gas.l_text.SaveBackup();
  p.gas.name.SaveBackup();
  p.specimen.z_text.SaveBackup();
  p.specimen.w_text.SaveBackup();
  p.specimen.rho_text.SaveBackup();
}

// The returned value does not say why the dialog closed; the caller reads that from
// state.param_state.
int ShowGasParametersDialog(shell::SimulatorFrame& frame, VaporMcState& state) {
  GasParametersHandler handler(frame, state);
  return platform::DialogBox(ParametersTemplate(), &frame.window(), handler);
}

}  // namespace vapormc
