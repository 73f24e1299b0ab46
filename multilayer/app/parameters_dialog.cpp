/*
 * Builds the parameters dialog and keeps the program's parameters in step with its fields. Setting
 * a field's text triggers the same handler as typing does, so showing a page also converts its
 * texts to numbers. One page shows one slot: films are 0 to ln - 1, the substrate is ln, and
 * dialog_slot is the cursor. A rejected value closes the dialog at once with the reason in
 * param_state, so code that sets a field checks Ended before going on. OK becomes available once
 * the cursor has reached the substrate.
 */
#include "multilayer/app/parameters_dialog.h"

#include <string>

#include "multilayer/app/slot_label.h"
#include "physics/number_text.h"
#include "physics/text_number.h"
#include "shell/frame/element_lookup.h"
#include "shell/frame/field_binding.h"
#include "shell/platform/dialog.h"

namespace layermc {
namespace {

using mcphysics::Atof;
using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

constexpr shell::ElementFiles kElementFiles{
    .weight = {"aw_data", "Put the file, AW_DATA,\n in the same directory\n in which LAYERMC program installed."},
    .density = {"aro_data", "Put the file, ARO_DATA,\n in the same directory\n in which LAYERMC program installed."}};
constexpr char kNameUnknown[] = "Name Unknown";
// Stands in the substrate's thickness field; OnThickness compares the field with this exact text.
constexpr char kNoUse[] = "NO USE";

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t{"PARAMETERS_DLG", "Parameters", 20, 20, 250, 250, {}};
  // Static texts, the group box and the icon share id -1, as no handler addresses them.
  auto add = [&t](ControlKind kind, int id, std::string_view text, int x, int y, int cx, int cy,
                  unsigned style = platform::kNoStyle) {
    t.controls.push_back({kind, id, std::string(text), x, y, cx, cy, style});
  };
  add(ControlKind::kStatic, -1, "Screensaver is turned off during operation.", 10, 6, 230, 10, platform::kCentred);
  const struct {
    int id;
    std::string_view label;
    int y;
  } run_fields[] = {{kEoField, kEoRule.label, 22},
                    {kTiltField, kTiltRule.label, 38},
                    {kTrajectoriesField, kTrajectoriesRule.label, 54},
                    {kFilmCountField, kFilmCountRule.label, 70}};
  for (const auto& f : run_fields) {
    // The label sits 2 units lower than its edit field, which is 12 high against the label's 10.
    add(ControlKind::kStatic, -1, f.label, 10, f.y + 2, 150, 10);
    add(ControlKind::kEdit, f.id, "", 170, f.y, 60, 12);
  }
  add(ControlKind::kGroupBox, -1, "Film and Substrate", 6, 88, 238, 130);
  add(ControlKind::kEdit, kPageLabelField, "", 14, 102, 60, 12, platform::kReadOnly | platform::kNoTabStop);
  add(ControlKind::kEdit, kNameField, "", 80, 102, 100, 12, platform::kReadOnly | platform::kNoTabStop);
  add(ControlKind::kButton, kSpecimenButton, "Specimen", 186, 101, 50, 14);
  const struct {
    int id;
    std::string_view label;
    int y;
  } layer_fields[] = {{kAtomicNumberField, kAtomicNumberRule.label, 122},
                      {kAtomicWeightField, kAtomicWeightRule.label, 138},
                      {kDensityField, kDensityRule.label, 154},
                      {kThicknessField, kThicknessRule.label, 170}};
  for (const auto& f : layer_fields) {
    add(ControlKind::kStatic, -1, f.label, 14, f.y + 2, 150, 10);
    add(ControlKind::kEdit, f.id, "", 170, f.y, 60, 12);
  }
  add(ControlKind::kStatic, -1, "Film/Substrate Selection", 60, 190, 130, 10, platform::kCentred);
  add(ControlKind::kButton, kPrevButton, "Prev.", 40, 200, 50, 14);
  add(ControlKind::kStatic, -1, "<", 95, 202, 10, 10);
  add(ControlKind::kStatic, -1, ">", 145, 202, 10, 10);
  add(ControlKind::kButton, kNextButton, "Next", 160, 200, 50, 14);
  add(ControlKind::kIcon, -1, "", 14, 226, 20, 20);
  add(ControlKind::kDefaultButton, kParametersOkButton, "OK", 100, 228, 50, 14);
  return t;
}

const platform::DialogTemplate& ParametersTemplate() {
  static const platform::DialogTemplate dialog_template = MakeTemplate();
  return dialog_template;
}

class ParametersHandler : public platform::DialogHandler {
 public:
  ParametersHandler(shell::SimulatorFrame& frame, LayerMcState& state)
      : frame_(frame), state_(state), p_(state.params) {}

  // The order matters: limits come before texts, and the film count must be converted before the
  // page label and the OK button use ln.
  void OnInit(Dialog& d) override {
    using ValueText = decltype(p_.run.eo_text.text);
    using CountText = decltype(p_.run.ln_text.text);
    // Typing is limited to what the stored texts can hold; the trajectories field has a limit of
    // its own.
    for (const int id : {kEoField, kTiltField, kAtomicNumberField, kAtomicWeightField, kDensityField, kThicknessField})
      shell::LimitToText<ValueText>(d, id);
    d.LimitText(kTrajectoriesField, simcore::kTrajectoryFieldChars);
    shell::LimitToText<CountText>(d, kFilmCountField);
    d.SetItemText(kEoField, p_.run.eo_text.text.View());
    d.SetItemText(kTiltField, p_.run.t_text.text.View());
    d.SetItemText(kTrajectoriesField, p_.run.tn_text.text.View());
    d.SetItemText(kFilmCountField, p_.run.ln_text.text.View());
    // One of the texts just set may have been rejected by its handler.
    if (d.Ended()) return;
    ShowSlot(d, true);
    // After a reopening the cursor may stand anywhere. With ln = 3, slot 3 enables OK, while slot
    // 1 leaves it disabled until Next reaches slot 3 again.
    d.EnableItem(kParametersOkButton, state_.dialog_slot >= p_.run.ln);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    // A notification arriving after the dialog has ended must not replace the reason stored in
    // param_state.
    if (d.Ended()) return;
    const bool clicked = notification == DialogNotification::kClicked;
    switch (id) {
      // Edit fields are handled on any notification, so their handlers have to tolerate running
      // again on unchanged text. Buttons act on a click alone.
      case kEoField: OnEo(d); break;
      case kTiltField: OnTilt(d); break;
      case kTrajectoriesField: OnTrajectories(d); break;
      case kFilmCountField: OnFilmCount(d); break;
      case kAtomicNumberField: OnAtomicNumber(d); break;
      case kAtomicWeightField: OnAtomicWeight(d); break;
      case kDensityField: OnDensity(d); break;
      case kThicknessField: OnThickness(d); break;
      case kSpecimenButton:
        if (clicked) Close(d, ParamState::kSpecimen);
        break;
      case kNextButton:
        if (clicked) Next(d);
        break;
      case kPrevButton:
        if (clicked) Prev(d);
        break;
      case kParametersOkButton:
        if (clicked) {
          // Confirming makes the present texts the ones a later rejection returns to.
          p_.SaveAllBackups();
          Close(d, ParamState::kOk);
        }
        break;
      default: break;
    }
  }

  // Closing without OK also drops the library flags, so whole atomic numbers are looked up again
  // next time.
  void OnClose(Dialog& d) override {
    frame_.repaint_suppressed = false;
    state_.ClearLibraryFlags();
    Close(d, ParamState::kClosed);
  }

 private:
  LayerParams& Slot() { return p_.layers[state_.dialog_slot]; }

  // The parameters loop reads param_state to learn why the dialog ended, so it is stored before
  // End.
  void Close(Dialog& d, ParamState state) {
    state_.param_state = state;
    d.End(static_cast<int>(state));
  }

  // The page of the cursor's slot; a slot whose page is shown has its texts
  // converted by the field handlers.
  void ShowSlot(Dialog& d, bool with_thickness) {
    const LayerParams& slot = Slot();
    d.SetItemText(kPageLabelField, SlotLabel(state_.dialog_slot, p_.run.ln));
    d.SetItemText(kNameField, slot.name.text.View());
    d.SetItemText(kAtomicNumberField, slot.z_text.text.View());
    // Setting the atomic number can close the dialog, and it can also replace the slot's weight
    // and density through the element lookup. Those two texts are therefore read only after it.
    if (d.Ended()) return;
    d.SetItemText(kAtomicWeightField, Slot().w_text.text.View());
    d.SetItemText(kDensityField, Slot().rho_text.text.View());
    if (with_thickness && !d.Ended()) d.SetItemText(kThicknessField, Slot().t_text.text.View());
  }

  // Leaving a page accepts its texts: a later rejection returns to them, and ChangedSinceBackup
  // measures edits against them.
  void SaveSlotBackups(LayerParams& slot) {
    slot.name.SaveBackup();
    slot.z_text.SaveBackup();
    slot.w_text.SaveBackup();
    slot.rho_text.SaveBackup();
    slot.t_text.SaveBackup();
  }

  // A material property edited by hand no longer belongs to the named material.
  template <class Text>
  void NameUnknownIfEdited(Dialog& d, const Text& field) {
    // Comparing with the backup lets a page be shown again without losing its material name, since
    // showing it sets the same texts.
    if (!field.ChangedSinceBackup()) return;
    Slot().name.Reset(kNameUnknown);
    d.SetItemText(kNameField, kNameUnknown);
  }

  // A value field: its check on the value typed, and the state that rejects it.
  template <class Text, class Number>
  bool BindValue(Dialog& d, int id, Text& text, Number& number, bool (*accepted)(double), ParamState rejected) {
    if (shell::BindField(
            d, id, text, number, [accepted](std::string_view t) { return accepted(Atof(t)); }, Atof))
      return true;
    // The rejected state selects both the warning and the field to restore. The dialog is over at
    // this point, so a caller with more to do must return on false.
    Close(d, rejected);
    return false;
  }

  // Uses the while-typing rule, because the handler also sees unfinished numbers; the confirmation
  // rule is applied after OK.
  void OnEo(Dialog& d) { BindValue(d, kEoField, p_.run.eo_text.text, p_.run.eo, EoWhileTyping, ParamState::kEo); }

  void OnTilt(Dialog& d) { BindValue(d, kTiltField, p_.run.t_text.text, p_.run.t, TiltAccepted, ParamState::kTilt); }

  void OnTrajectories(Dialog& d) {
    // Bound directly because BindValue converts with Atof, and this count is a whole number.
    if (!shell::BindField(d, kTrajectoriesField, p_.run.tn_text.text, p_.run.tn, TrajectoriesAccepted, mcphysics::Atol))
      Close(d, ParamState::kTrajectories);
  }

  void OnFilmCount(Dialog& d) {
    if (!shell::BindField(d, kFilmCountField, p_.run.ln_text.text, p_.run.ln, FilmCountAccepted, mcphysics::Atoi))
      return Close(d, ParamState::kFilmCount);
    // Also reached when OnInit fills the field; without this return every reopening would jump to
    // slot 0.
    if (p_.run.ln == state_.film_count_at_change) return;
    // The cursor moves first, so that the page's own notifications convert
    // slot 0 and not the slot that was shown.
    p_.ResetFormerSubstrate(state_.film_count_at_change);
    // Recorded before the page is shown. Going from 3 films to 2 moves the substrate from slot 3
    // to slot 2, so the user starts again at slot 0 and OK waits until slot 2 has been shown.
    state_.film_count_at_change = p_.run.ln;
    state_.dialog_slot = 0;
    d.EnableItem(kParametersOkButton, false);
    ShowSlot(d, true);
  }

  void OnAtomicNumber(Dialog& d) {
    if (state_.element_file_missing) {
      // Cleared here, not only by the next lookup, so that the next opening
      // looks again instead of closing at once for ever.
      state_.element_file_missing = false;
      frame_.repaint_suppressed = false;
      state_.ClearLibraryFlags();
      // Ends as a plain close, not a rejection, because no typed value is at fault.
      return Close(d, ParamState::kClosed);
    }
    LayerParams& slot = Slot();
    if (!BindValue(d, kAtomicNumberField, slot.z_text.text, slot.z, AtomicNumberAccepted, ParamState::kAtomicNumber))
      return;
    const double v = Atof(slot.z_text.text.View());
    const long n = mcphysics::Atol(slot.z_text.text.View());
    NameUnknownIfEdited(d, slot.z_text);
    // Only whole numbers up to 92 go on to the lookup. "14" gives n = 14 and v = 14.0, which
    // match; "14.5" gives n = 14 against 14.5 and leaves weight and density alone.
    if (static_cast<double>(n) != v || slot.z > 92) return;
    // For a slot filled from the library the lookup is skipped, so the material's own weight and
    // density survive and are merely shown again.
    if (!state_.from_library[state_.dialog_slot] &&
        !shell::LookUpWeightAndDensity(&frame_.window(), kElementFiles, static_cast<int>(n), slot.w_text.text, slot.w,
                                       slot.rho_text.text, slot.rho, state_.element_file_missing))
      return;
    d.SetItemText(kAtomicWeightField, slot.w_text.text.View());
    // Setting the weight has run OnAtomicWeight, which may have closed the dialog.
    if (!d.Ended()) d.SetItemText(kDensityField, slot.rho_text.text.View());
  }

  void OnAtomicWeight(Dialog& d) {
    LayerParams& slot = Slot();
    if (!BindValue(d, kAtomicWeightField, slot.w_text.text, slot.w, AtomicWeightAccepted, ParamState::kAtomicWeight))
      return;
    NameUnknownIfEdited(d, slot.w_text);
  }

  void OnDensity(Dialog& d) {
    LayerParams& slot = Slot();
    // Checked with the while-typing rule; ConfirmedValuesAccepted applies the final one to every
    // slot in use.
    if (!BindValue(d, kDensityField, slot.rho_text.text, slot.rho, DensityWhileTyping, ParamState::kDensity)) return;
    NameUnknownIfEdited(d, slot.rho_text);
  }

  void OnThickness(Dialog& d) {
    LayerParams& slot = Slot();
    // On the substrate any text but the marker closes the dialog. The typed text is not stored, so
    // the reopened page shows the slot's old text.
    if (state_.dialog_slot >= p_.run.ln) {
      if (d.GetItemText(kThicknessField, static_cast<int>(slot.t_text.text.kCapacity)) != kNoUse)
        Close(d, ParamState::kSubstrateThickness);
      return;
    }
    if (!BindValue(d, kThicknessField, slot.t_text.text, slot.thickness, FilmThicknessAccepted, ParamState::kThickness))
      return;
    slot.label_thickness = slot.thickness;
  }

  void Next(Dialog& d) {
    // The substrate is the last page: with ln = 3, Next does nothing on slot 3.
    if (state_.dialog_slot + 1 > p_.run.ln) return;
    SaveSlotBackups(Slot());
    ++state_.dialog_slot;
    // Thickness is left out because the substrate's text must first become the marker; showing an
    // old film thickness there would be rejected by OnThickness.
    ShowSlot(d, false);
    if (d.Ended()) return;
    if (state_.dialog_slot == p_.run.ln) {
      Slot().t_text.Reset(kNoUse);
      d.SetItemText(kThicknessField, kNoUse);
      // Reaching slot ln by Next means the pages before it have been shown and their texts
      // converted.
      d.EnableItem(kParametersOkButton, true);
    } else {
      d.SetItemText(kThicknessField, Slot().t_text.text.View());
    }
  }

  void Prev(Dialog& d) {
    if (state_.dialog_slot - 1 < 0) return;
    SaveSlotBackups(Slot());
    // The cursor moves before the page is filled, since the handlers store into the slot it names.
    // Coming back from the substrate, OnThickness then already treats the field as a film's.
    --state_.dialog_slot;
    ShowSlot(d, true);
  }

  shell::SimulatorFrame& frame_;
  LayerMcState& state_;
  // Refers to the state's own parameters, so accepted edits take effect there as they are typed.
  ParameterStore& p_;
};

}  // namespace

// The handler lives on this stack frame for as long as DialogBox runs. The caller learns the
// outcome from param_state.
int ShowParametersDialog(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParametersHandler handler(frame, state);
  return platform::DialogBox(ParametersTemplate(), &frame.window(), handler);
}

}  // namespace layermc
