/*
 * Runs one showing of the parameters dialog and writes each accepted entry straight into the
 * program's parameters, as text and as number. Filling the fields sends the same notifications as
 * typing, so the opening values pass through the same checks and can end the dialog before the
 * user sees it. Each way of closing leaves its reason in param_state, which the caller's loop
 * reads to run, stop, or restore a field and open again. The thickness field has two meanings,
 * chosen by bulk_mode, so the mode must be right before that field is written.
 */
#include "singlescatter/app/parameters_dialog.h"

#include <string>

#include "physics/text_number.h"
#include "shell/frame/element_lookup.h"
#include "shell/frame/field_binding.h"
#include "shell/platform/dialog.h"
#include "simcore/shared_checks.h"

namespace foilmc {
namespace {

using mcphysics::Atof;
using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

constexpr shell::ElementFiles kElementFiles{
    .weight = {"aw_data", "Put the file, AW_DATA,\n in the same directory\n in which FOILMC program installed."},
    .density = {"aro_data", "Put the file, ARO_DATA,\n in the same directory\n in which FOILMC program installed."}};

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t{"PARAMETERS_DLG", "Parameters", 20, 20, 250, 196, {}};
  auto add = [&t](ControlKind kind, int id, std::string_view text, int x, int y, int cx, int cy,
                  unsigned style = platform::kNoStyle) {
    t.controls.push_back({kind, id, std::string(text), x, y, cx, cy, style});
  };
  add(ControlKind::kStatic, -1, "Screensaver is turned off during operation.", 10, 6, 230, 10, platform::kCentred);
  add(ControlKind::kGroupBox, -1, "Bulk? Foil?", 70, 20, 110, 26);
  add(ControlKind::kRadio, kBulkRadio, "Bulk", 82, 31, 40, 10, platform::kGroup);
  add(ControlKind::kRadio, kFoilRadio, "Foil", 132, 31, 40, 10);
  const struct {
    int id;
    std::string_view label;
  } fields[] = {{kEoField, "Beam Voltage (kV) (0.5<=Eo<=500)"},
                {kAtomicNumberField, "Atomic Number (1<=Z<=99)"},
                {kAtomicWeightField, "Atomic Weight (1<=W<=260)"},
                {kDensityField, "Target Density (g/cc) (0<Rho<23)"},
                {kThicknessField, "Foil Thickness (A) (0<t<=50000)"},
                {kTiltField, "Specimen Tilt (deg) (0<=T<90)"},
                {kTrajectoriesField, "Traj. Number (N=1,2,..,100000)"}};
  // Rows are 16 units apart: seven fields start at 54 and end with y at 166. The button then sits
  // at 174 and ends at 188, inside the height of 196. One more row would push it past the bottom
  // edge.
  int y = 54;
  for (const auto& f : fields) {
    add(ControlKind::kStatic, -1, f.label, 10, y + 2, 155, 10);
    add(ControlKind::kEdit, f.id, "", 170, y, 60, 12);
    y += 16;
  }
  add(ControlKind::kIcon, -1, "", 14, y + 4, 20, 20);
  add(ControlKind::kDefaultButton, kParametersOkButton, "OK", 100, y + 8, 50, 14);
  return t;
}

// The template is made once and shared by every showing; what changes between showings is written
// by OnInit.
const platform::DialogTemplate& ParametersTemplate() {
  static const platform::DialogTemplate dialog_template = MakeTemplate();
  return dialog_template;
}

// Holds references only, so the frame and the state must outlive it. Entries go directly into the
// shared parameters, and closing without OK does not undo them here.
class ParametersHandler : public platform::DialogHandler {
 public:
  ParametersHandler(shell::SimulatorFrame& frame, FoilMcState& state)
      : frame_(frame), state_(state), p_(state.params) {}

  void OnInit(Dialog& d) override {
    using ValueText = decltype(p_.eo_text.text);
    // The length limits are set before any text is written, so they already hold when the first
    // field can be edited.
    for (const int id :
         {kEoField, kAtomicNumberField, kAtomicWeightField, kDensityField, kThicknessField, kTiltField})
      shell::LimitToText<ValueText>(d, id);
    d.LimitText(kTrajectoriesField, simcore::kTrajectoryFieldChars);
    const struct {
      int id;
      const BackedText<10>* text;
    } value_fields[] = {{kEoField, &p_.eo_text},
                        {kAtomicNumberField, &p_.z_text},
                        {kAtomicWeightField, &p_.w_text},
                        {kDensityField, &p_.rho_text},
                        {kTiltField, &p_.tilt_text}};
    // Writing the atomic number can look up weight and density and replace their texts. The table
    // holds pointers, so the later turns of the loop write the new texts and not the ones from
    // before the lookup. A refused value ends the dialog in the middle of the loop, hence the test
    // after each write.
    for (const auto& f : value_fields) {
      d.SetItemText(f.id, f.text->text.View());
      if (d.Ended()) return;
    }
    d.SetItemText(kTrajectoriesField, p_.n_text.text.View());
    if (d.Ended()) return;
    d.CheckRadioButton(kBulkRadio, kFoilRadio, p_.bulk_mode ? kBulkRadio : kFoilRadio);
    // In bulk mode the field gets the fixed text that OnThickness expects; any other text there
    // would close the dialog at once.
    d.SetItemText(kThicknessField, p_.bulk_mode ? kNoUseText : p_.thickness_text.text.View());
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    // Notifications that arrive after the dialog has ended are dropped. Otherwise a later field
    // could overwrite the reason already stored in param_state.
    if (d.Ended()) return;
    const bool clicked = notification == DialogNotification::kClicked;
    switch (id) {
      case kEoField: BindValue(d, id, p_.eo_text.text, p_.eo, simcore::EoWhileTyping, FoilParamState::kEo); break;
      case kAtomicNumberField: OnAtomicNumber(d); break;
      case kAtomicWeightField:
        BindValue(d, id, p_.w_text.text, p_.w, simcore::AtomicWeightAccepted, FoilParamState::kAtomicWeight);
        break;
      case kDensityField:
        BindValue(d, id, p_.rho_text.text, p_.rho, simcore::DensityWhileTyping, FoilParamState::kDensity);
        break;
      case kThicknessField: OnThickness(d); break;
      case kTiltField:
        BindValue(d, id, p_.tilt_text.text, p_.tilt, simcore::TiltAccepted, FoilParamState::kTilt);
        break;
      case kTrajectoriesField:
        // The count is checked as text and converted as a whole number, so it bypasses BindValue,
        // whose check takes a double.
        if (!shell::BindField(d, id, p_.n_text.text, p_.n, simcore::TrajectoriesAccepted, mcphysics::Atol))
          Close(d, FoilParamState::kTrajectories);
        break;
      case kBulkRadio:
        if (clicked) OnBulk(d);
        break;
      case kFoilRadio:
        if (clicked) OnFoil(d);
        break;
      case kParametersOkButton:
        if (clicked) OnOk(d);
        break;
      default: break;
    }
  }

  // Closed from the system menu: no run. The state is left as it is, so a
  // radio click just before still decides the mode.
  void OnClose(Dialog& d) override {
    frame_.repaint_suppressed = false;
    // Closing without a run also drops the library mark, so the next header lists the values and
    // not the specimen's name.
    p_.from_library = false;
    d.End(0);
  }

 private:
  // The reason is stored before the dialog ends, because the caller decides from param_state what
  // happens next.
  void Close(Dialog& d, FoilParamState state) {
    state_.param_state = state;
    d.End(static_cast<int>(state));
  }

  // Wraps a check on numbers into the check on text that BindField takes. False means that the
  // dialog has already been closed with `rejected`, so a caller with more to do must return at
  // once.
  template <class Text, class Number>
  bool BindValue(Dialog& d, int id, Text& text, Number& number, bool (*accepted)(double), FoilParamState rejected) {
    if (shell::BindField(
            d, id, text, number, [accepted](std::string_view t) { return accepted(Atof(t)); }, Atof))
      return true;
    Close(d, rejected);
    return false;
  }

  // The mode is set before field 127 is written, since that write notifies
  // and the thickness handler reads the mode.
  void OnBulk(Dialog& d) {
    state_.param_state = FoilParamState::kBulkClicked;
    p_.bulk_mode = true;
    d.SetItemText(kThicknessField, kNoUseText);
    if (!d.Ended()) d.CheckRadioButton(kBulkRadio, kFoilRadio, kBulkRadio);
  }

  void OnFoil(Dialog& d) {
    state_.param_state = FoilParamState::kFoilClicked;
    p_.bulk_mode = false;
    // Returns to the thickness saved at the last backup, so an entry refused or half typed since
    // then is lost. The write below notifies OnThickness, which converts the restored text to the
    // number again.
    p_.thickness_text.RestoreBackup();
    d.SetItemText(kThicknessField, p_.thickness_text.text.View());
    if (!d.Ended()) d.CheckRadioButton(kBulkRadio, kFoilRadio, kFoilRadio);
  }

  void OnThickness(Dialog& d) {
    // In bulk mode the field is only compared with its fixed text. The stored thickness stays
    // untouched, so it is still there when the user goes back to Foil.
    if (p_.bulk_mode) {
      if (d.GetItemText(kThicknessField, static_cast<int>(p_.thickness_text.text.kCapacity)) != kNoUseText)
        Close(d, FoilParamState::kThicknessInBulk);
      return;
    }
    BindValue(d, kThicknessField, p_.thickness_text.text, p_.thickness, ThicknessWhileTyping,
              FoilParamState::kThickness);
  }

  void OnAtomicNumber(Dialog& d) {
    if (state_.element_file_missing) {
      // Cleared here, not only by the next lookup, so that the next opening
      // looks again instead of closing at once for ever.
      state_.element_file_missing = false;
      frame_.repaint_suppressed = false;
      p_.from_library = false;
      return Close(d, FoilParamState::kClosed);
    }
    if (!BindValue(d, kAtomicNumberField, p_.z_text.text, p_.z, AtomicNumberAccepted, FoilParamState::kAtomicNumber))
      return;
    // Only whole atomic numbers up to 92 are looked up. "13" gives 13 both ways and goes on;
    // "13.5" gives 13 and 13.5 and stops; "95" is whole but above 92, so weight and density stay
    // as they are.
    const double v = Atof(p_.z_text.text.View());
    const long n = mcphysics::Atol(p_.z_text.text.View());
    if (static_cast<double>(n) != v || p_.z > 92) return;
    // A library material keeps its own weight and density: the lookup is skipped, and the fields
    // below are filled from the stored texts.
    if (!p_.from_library &&
        !shell::LookUpWeightAndDensity(&frame_.window(), kElementFiles, static_cast<int>(n), p_.w_text.text, p_.w,
                                       p_.rho_text.text, p_.rho, state_.element_file_missing))
      return;
    // This write runs the weight's own check, which may end the dialog; the density is written
    // only if it did not.
    d.SetItemText(kAtomicWeightField, p_.w_text.text.View());
    if (!d.Ended()) d.SetItemText(kDensityField, p_.rho_text.text.View());
  }

  // Makes the present texts the backups that a later refusal falls back to. The thickness is left
  // out in bulk mode, where its field shows no value. Lower limits that typing may pass through
  // are not tested here; the caller tests them after the dialog has closed.
  void OnOk(Dialog& d) {
    for (BackedText<10>* text : {&p_.eo_text, &p_.z_text, &p_.w_text, &p_.rho_text, &p_.tilt_text})
      text->SaveBackup();
    p_.n_text.SaveBackup();
    p_.bulk_mode = d.IsButtonChecked(kBulkRadio);
    if (!p_.bulk_mode) p_.thickness_text.SaveBackup();
    state_.param_state = FoilParamState::kOk;
    d.End(1);
  }

  shell::SimulatorFrame& frame_;
  FoilMcState& state_;
  FoilParameterStore& p_;
};

}  // namespace

// The handler can live on the stack because DialogBox returns only after the dialog has ended.
int ShowParametersDialog(shell::SimulatorFrame& frame, FoilMcState& state) {
  ParametersHandler handler(frame, state);
  return platform::DialogBox(ParametersTemplate(), &frame.window(), handler);
}

}  // namespace foilmc
