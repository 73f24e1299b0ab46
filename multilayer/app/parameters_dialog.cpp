#include "multilayer/app/parameters_dialog.h"

#include <string>

#include "multilayer/app/slot_label.h"
#include "physics/number_text.h"
#include "physics/text_number.h"
#include "shell/frame/element_lookup.h"
#include "shell/platform/dialog.h"

namespace layermc {
namespace {

using mcphysics::Atof;
using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

constexpr shell::ElementFile kAtomicWeightFile{
    "aw_data", "Put the file, AW_DATA,\n in the same directory\n in which LAYERMC program installed.",
    mcshell::kAtomicWeightRange};
constexpr shell::ElementFile kDensityFile{
    "aro_data", "Put the file, ARO_DATA,\n in the same directory\n in which LAYERMC program installed.",
    mcshell::kDensityRange};
constexpr char kNameUnknown[] = "Name Unknown";
constexpr char kNoUse[] = "NO USE";
// A field is read into a scratch buffer of this many characters.
constexpr int kReadChars = 19;

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t{"PARAMETERS_DLG", "Parameters", 20, 20, 250, 250, {}};
  auto add = [&t](ControlKind kind, int id, const char* text, int x, int y, int cx, int cy,
                  unsigned style = platform::kNoStyle) { t.controls.push_back({kind, id, text, x, y, cx, cy, style}); };
  add(ControlKind::kStatic, -1, "Screensaver is turned off during operation.", 10, 6, 230, 10, platform::kCentred);
  const struct {
    int id;
    const char* label;
    int y;
  } run_fields[] = {{kEoField, "Beam Voltage (kV) (0.5<=Eo<=500)", 22},
                    {kTiltField, "Specimen Tilt (deg) (0<=T<90)", 38},
                    {kTrajectoriesField, "No. of Traj. (TN=1,2,..,100000)", 54},
                    {kFilmCountField, "No. of Films (LN=1,2,..,9)", 70}};
  for (const auto& f : run_fields) {
    add(ControlKind::kStatic, -1, f.label, 10, f.y + 2, 150, 10);
    add(ControlKind::kEdit, f.id, "", 170, f.y, 60, 12);
  }
  add(ControlKind::kGroupBox, -1, "Film and Substrate", 6, 88, 238, 130);
  add(ControlKind::kEdit, kPageLabelField, "", 14, 102, 60, 12, platform::kReadOnly | platform::kNoTabStop);
  add(ControlKind::kEdit, kNameField, "", 80, 102, 100, 12, platform::kReadOnly | platform::kNoTabStop);
  add(ControlKind::kButton, kSpecimenButton, "Specimen", 186, 101, 50, 14);
  const struct {
    int id;
    const char* label;
    int y;
  } layer_fields[] = {{kAtomicNumberField, "Atomic Number (1<=Z<=92)", 122},
                      {kAtomicWeightField, "Atomic Weight (1<=W<=260)", 138},
                      {kDensityField, "Target Density (g/cc) (0<Rho<23)", 154},
                      {kThicknessField, "Film Thickness (A) (1<=t<=20000)", 170}};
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

  void OnInit(Dialog& d) override {
    for (const int id : {kEoField, kTiltField, kAtomicNumberField, kAtomicWeightField, kDensityField,
                         kThicknessField})
      d.LimitText(id, 9);
    d.LimitText(kTrajectoriesField, 7);
    d.LimitText(kFilmCountField, 7);
    d.SetItemText(kEoField, p_.run.eo_text.text.View());
    d.SetItemText(kTiltField, p_.run.t_text.text.View());
    d.SetItemText(kTrajectoriesField, p_.run.tn_text.text.View());
    d.SetItemText(kFilmCountField, p_.run.ln_text.text.View());
    if (d.Ended()) return;
    ShowSlot(d, true);
    d.EnableItem(kParametersOkButton, p_.dialog_slot >= p_.run.ln);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    if (d.Ended()) return;
    const bool clicked = notification == DialogNotification::kClicked;
    switch (id) {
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
          p_.SaveAllBackups();
          Close(d, ParamState::kOk);
        }
        break;
      default: break;
    }
  }

  void OnClose(Dialog& d) override {
    frame_.repaint_suppressed = false;
    p_.ClearLibraryFlags();
    Close(d, ParamState::kClosed);
  }

 private:
  LayerParams& Slot() { return p_.layers[p_.dialog_slot]; }

  void Close(Dialog& d, ParamState state) {
    state_.param_state = state;
    d.End(static_cast<int>(state));
  }

  // The page of the cursor's slot; a slot whose page is shown has its texts
  // converted by the field handlers.
  void ShowSlot(Dialog& d, bool with_thickness) {
    const LayerParams& slot = Slot();
    d.SetItemText(kPageLabelField, SlotLabel(p_.dialog_slot, p_.run.ln));
    d.SetItemText(kNameField, slot.name.text.View());
    d.SetItemText(kAtomicNumberField, slot.z_text.text.View());
    if (d.Ended()) return;
    d.SetItemText(kAtomicWeightField, Slot().w_text.text.View());
    d.SetItemText(kDensityField, Slot().rho_text.text.View());
    if (with_thickness && !d.Ended()) d.SetItemText(kThicknessField, Slot().t_text.text.View());
  }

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
    if (!field.ChangedSinceBackup()) return;
    Slot().name.Reset(kNameUnknown);
    d.SetItemText(kNameField, kNameUnknown);
  }

  void OnEo(Dialog& d) {
    const std::string text = d.GetItemText(kEoField, kReadChars);
    if (!EoWhileTyping(Atof(text))) return Close(d, ParamState::kEo);
    p_.run.eo_text.text.Set(text);
    p_.run.eo = Atof(p_.run.eo_text.text.View());
  }

  void OnTilt(Dialog& d) {
    const std::string text = d.GetItemText(kTiltField, kReadChars);
    if (!TiltAccepted(Atof(text))) return Close(d, ParamState::kTilt);
    p_.run.t_text.text.Set(text);
    p_.run.t = Atof(p_.run.t_text.text.View());
  }

  void OnTrajectories(Dialog& d) {
    const std::string text = d.GetItemText(kTrajectoriesField, kReadChars);
    if (!TrajectoriesAccepted(text)) return Close(d, ParamState::kTrajectories);
    p_.run.tn_text.text.Set(text);
    p_.run.tn = static_cast<std::int32_t>(mcphysics::Atol(p_.run.tn_text.text.View()));
  }

  void OnFilmCount(Dialog& d) {
    const std::string text = d.GetItemText(kFilmCountField, kReadChars);
    if (!FilmCountAccepted(text)) return Close(d, ParamState::kFilmCount);
    p_.run.ln_text.text.Set(text);
    p_.run.ln = static_cast<std::int16_t>(mcphysics::Atoi(p_.run.ln_text.text.View()));
    if (p_.run.ln == p_.film_count_at_change) return;
    // The cursor moves first, so that the page's own notifications convert
    // slot 0 and not the slot that was shown.
    p_.ResetFormerSubstrate(p_.film_count_at_change);
    p_.film_count_at_change = p_.run.ln;
    p_.dialog_slot = 0;
    d.EnableItem(kParametersOkButton, false);
    ShowSlot(d, true);
  }

  void OnAtomicNumber(Dialog& d) {
    if (state_.element_file_missing) {
      // Cleared here, not only by the next lookup, so that the next opening
      // looks again instead of closing at once for ever.
      state_.element_file_missing = false;
      frame_.repaint_suppressed = false;
      p_.ClearLibraryFlags();
      return Close(d, ParamState::kClosed);
    }
    const std::string text = d.GetItemText(kAtomicNumberField, kReadChars);
    const double v = Atof(text);
    const long n = mcphysics::Atol(text);
    if (!AtomicNumberAccepted(v)) return Close(d, ParamState::kAtomicNumber);
    LayerParams& slot = Slot();
    slot.z_text.text.Set(text);
    slot.z = Atof(slot.z_text.text.View());
    NameUnknownIfEdited(d, slot.z_text);
    if (static_cast<double>(n) != v || slot.z > 92) return;
    if (!slot.from_library) {
      const int z = static_cast<int>(n);
      const platform::Window* owner = &frame_.window();
      const double w = shell::LookupElementValue(owner, kAtomicWeightFile, z, slot.w_text.text.View(),
                                                 state_.element_file_missing);
      if (state_.element_file_missing) return;
      slot.w = w;
      slot.w_text.text.Set(mcphysics::GcvtText(w, 8));
      const double rho = shell::LookupElementValue(owner, kDensityFile, z, slot.rho_text.text.View(),
                                                   state_.element_file_missing);
      if (state_.element_file_missing) return;
      slot.rho = rho;
      slot.rho_text.text.Set(mcphysics::GcvtText(rho, 8));
    }
    d.SetItemText(kAtomicWeightField, slot.w_text.text.View());
    if (!d.Ended()) d.SetItemText(kDensityField, slot.rho_text.text.View());
  }

  void OnAtomicWeight(Dialog& d) {
    const std::string text = d.GetItemText(kAtomicWeightField, kReadChars);
    if (!AtomicWeightAccepted(Atof(text))) return Close(d, ParamState::kAtomicWeight);
    LayerParams& slot = Slot();
    slot.w_text.text.Set(text);
    slot.w = Atof(slot.w_text.text.View());
    NameUnknownIfEdited(d, slot.w_text);
  }

  void OnDensity(Dialog& d) {
    const std::string text = d.GetItemText(kDensityField, kReadChars);
    if (!DensityWhileTyping(Atof(text))) return Close(d, ParamState::kDensity);
    LayerParams& slot = Slot();
    slot.rho_text.text.Set(text);
    slot.rho = Atof(slot.rho_text.text.View());
    NameUnknownIfEdited(d, slot.rho_text);
  }

  void OnThickness(Dialog& d) {
    const std::string text = d.GetItemText(kThicknessField, kReadChars);
    if (p_.dialog_slot >= p_.run.ln) {
      if (text != kNoUse) Close(d, ParamState::kSubstrateThickness);
      return;
    }
    if (!FilmThicknessAccepted(Atof(text))) return Close(d, ParamState::kThickness);
    LayerParams& slot = Slot();
    slot.t_text.text.Set(text);
    slot.thickness = slot.label_thickness = Atof(slot.t_text.text.View());
  }

  void Next(Dialog& d) {
    if (p_.dialog_slot + 1 > p_.run.ln) return;
    SaveSlotBackups(Slot());
    ++p_.dialog_slot;
    ShowSlot(d, false);
    if (d.Ended()) return;
    if (p_.dialog_slot == p_.run.ln) {
      Slot().t_text.Reset(kNoUse);
      d.SetItemText(kThicknessField, kNoUse);
      d.EnableItem(kParametersOkButton, true);
    } else {
      d.SetItemText(kThicknessField, Slot().t_text.text.View());
    }
  }

  void Prev(Dialog& d) {
    if (p_.dialog_slot - 1 < 0) return;
    SaveSlotBackups(Slot());
    --p_.dialog_slot;
    ShowSlot(d, true);
  }

  shell::SimulatorFrame& frame_;
  LayerMcState& state_;
  ParameterStore& p_;
};

}  // namespace

int ShowParametersDialog(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParametersHandler handler(frame, state);
  return platform::DialogBox(ParametersTemplate(), &frame.window(), handler);
}

}  // namespace layermc
