#include "shell/frame/material_dialogs.h"

#include <optional>

#include "physics/text_number.h"
#include "shell/frame/data_file.h"
#include "shell/frame/dialog_failure.h"
#include "shell/material_library/material_library.h"
#include "shell/material_library/material_library_writer.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"

namespace shell {
namespace {

using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

enum MaterialControl : int {
  kMaterialCombo = 135,
  kParametersButton = 136,
  kSelectOkButton = 137,
  kModifyAddRadio = 138,
  kDeleteRadio = 139,
  kNameEdit = 140,
  kValueEdits = 141,  // 141 to 143: atomic number, weight, density
};
// "MATERIALPARAM_DLG" closed from its system menu.
constexpr int kEditClosed = 0;

constexpr char kLibraryFile[] = "data.blk";
constexpr platform::MessageBoxStyle kWarningBox{platform::MessageButtons::kOk, platform::MessageIcon::kWarning};

const platform::DialogTemplate& SelectionTemplate() {
  static const platform::DialogTemplate t{
      "MATERIALDATA_DLG",
      "Material Selection",
      30, 30, 160, 66,
      {
          {ControlKind::kStatic, -1, "Film/Substrate Name :", 10, 8, 140, 10},
          {ControlKind::kComboBox, kMaterialCombo, "", 10, 20, 140, 14, platform::kSorted},
          {ControlKind::kDefaultButton, kParametersButton, "Parameters", 14, 44, 60, 14},
          {ControlKind::kButton, kSelectOkButton, "OK", 86, 44, 60, 14},
      }};
  return t;
}

const platform::DialogTemplate& EditTemplate() {
  static const platform::DialogTemplate t{
      "MATERIALPARAM_DLG",
      "Specimen and its Parameters",
      30, 30, 236, 150,
      {
          {ControlKind::kStatic, -1, "Film/Substrate Name :", 10, 8, 120, 10},
          {ControlKind::kEdit, kNameEdit, "", 10, 20, 110, 12},
          {ControlKind::kStatic, -1, "Atomic Number (1<=Z<=92)", 10, 40, 150, 10},
          {ControlKind::kEdit, kValueEdits, "", 168, 38, 56, 12},
          {ControlKind::kStatic, -1, "Atomic Weight (1<=W<=260)", 10, 56, 150, 10},
          {ControlKind::kEdit, kValueEdits + 1, "", 168, 54, 56, 12},
          {ControlKind::kStatic, -1, "Target Density (g/cc) (0<Rho<23)", 10, 72, 150, 10},
          {ControlKind::kEdit, kValueEdits + 2, "", 168, 70, 56, 12},
          {ControlKind::kGroupBox, -1, "Change?", 10, 88, 110, 40},
          {ControlKind::kRadio, kModifyAddRadio, "Modify/Add", 18, 100, 96, 10, platform::kGroup},
          {ControlKind::kRadio, kDeleteRadio, "Delete", 18, 114, 96, 10},
          {ControlKind::kDefaultButton, platform::kIdOk, "Change", 168, 96, 56, 14},
          {ControlKind::kButton, platform::kIdCancel, "NO Change", 168, 114, 56, 14},
          {ControlKind::kIcon, -1, "", 196, 10, 20, 20},
      }};
  return t;
}

bool ValueAccepted(int index, double v) {
  switch (index) {
    case 0: return !(v < 1 || v > 92);
    case 1: return !(v < 1 || v > 260);
    default: return v > 0 && v < 23;
  }
}

constexpr const char* kValueWarnings[] = {"Input a proper value!\n           (1<=Z<=92)",
                                          "Input a proper value!\n          (1<=W<=260)",
                                          "Input a proper value!\n           (0<Rho<23)"};

std::string Cut(std::string text, std::size_t capacity) {
  if (text.size() > capacity) text.resize(capacity);
  return text;
}

// Copies a record's values, as many as it has, into the slot's texts.
void ReadValues(const mcshell::MaterialRecord& record, MaterialSlot& slot) {
  for (std::size_t i = 0; i < record.values.size() && i < slot.values.size(); ++i)
    slot.values[i] = Cut(record.values[i], mcshell::kLibraryValueCapacity);
}

void ShowNoMatch(const platform::Window* owner, const std::string& name) {
  platform::MessageBox(owner, "No material in DATA.BLK contains\n \"" + name + "\".\nThe slot is left unchanged.",
                       "Warning", kWarningBox);
}

// What the edit dialog left: why it ended, and the first value it refused.
class EditHandler : public platform::DialogHandler {
 public:
  EditHandler(MaterialSlot& slot, std::string& selected_name, bool delete_chosen)
      : slot_(slot), selected_name_(selected_name), delete_chosen_(delete_chosen) {}

  void OnInit(Dialog& d) override {
    d.LimitText(kNameEdit, 18);
    d.SetItemText(kNameEdit, selected_name_);
    for (int i = 0; i < 3; ++i) {
      d.LimitText(kValueEdits + i, static_cast<int>(mcshell::kLibraryValueCapacity));
      d.SetItemText(kValueEdits + i, slot_.values[i]);
    }
    d.CheckRadioButton(kModifyAddRadio, kDeleteRadio, delete_chosen_ ? kDeleteRadio : kModifyAddRadio);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    if (d.Ended()) return;
    if (id == kNameEdit && notification == DialogNotification::kChange) {
      selected_name_ = Cut(d.GetItemText(kNameEdit, 19), mcshell::kLibraryNameCapacity);
    } else if (id >= kValueEdits && id < kValueEdits + 3 && notification == DialogNotification::kChange) {
      const int index = id - kValueEdits;
      const std::string text = d.GetItemText(id, 19);
      if (!ValueAccepted(index, mcphysics::Atof(text))) {
        rejected = index;
        d.End(platform::kIdAbort);
        return;
      }
      slot_.values[index] = Cut(text, mcshell::kLibraryValueCapacity);
    } else if ((id == kModifyAddRadio || id == kDeleteRadio) && notification == DialogNotification::kClicked) {
      delete_chosen_ = id == kDeleteRadio;
      d.CheckRadioButton(kModifyAddRadio, kDeleteRadio, id);
    } else if ((id == platform::kIdOk || id == platform::kIdCancel) && notification == DialogNotification::kClicked) {
      d.End(id);
    }
  }

  void OnClose(Dialog& d) override { d.End(kEditClosed); }

  bool delete_chosen() const { return delete_chosen_; }
  std::optional<int> rejected;

 private:
  MaterialSlot& slot_;
  std::string& selected_name_;
  bool delete_chosen_;
};

// Asks before writing; writes the edited record in place of the one
// `edited_text` finds, after the last record when the edited name matches
// none, or deletes that record. Both are looked up in the library as it is
// when the rewrite holds its lock, since another program may have rewritten
// it while the dialog was open.
void ChangeLibrary(const platform::Window* owner, const std::string& edited_text, MaterialSlot& slot,
                   const std::string& name, bool delete_chosen) {
  const platform::MessageBoxStyle confirm{platform::MessageButtons::kOkCancel, platform::MessageIcon::kWarning};
  if (platform::MessageBox(owner, delete_chosen ? "Delete OK?" : "Modify/Add OK?", "Confirmation", confirm) !=
      platform::kIdOk)
    return;
  slot.backups = slot.values;
  const auto edit = [&](const mcshell::MaterialLibrary& library) -> std::optional<std::string> {
    const mcshell::MaterialRecord* edited = mcshell::FindMaterial(library, edited_text);
    const bool replaces = edited != nullptr && mcshell::FindMaterial(library, name) != nullptr;
    const std::size_t begin = replaces ? edited->begin : library.append_at;
    const std::size_t end = replaces ? edited->end : library.append_at;
    if (delete_chosen && begin == end) return std::nullopt;  // nothing to delete
    std::optional<std::string> record;
    if (!delete_chosen) record = mcshell::MaterialRecordText(name, slot.values);
    return mcshell::RewrittenLibraryBytes(library, begin, end, record);
  };
  if (mcshell::RewriteLibraryFile(DataFilePath(kLibraryFile), mcshell::kMaterialValueCount, edit) ==
      mcshell::RewriteResult::kFailed) {
    platform::MessageBox(owner, "DATA.BLK could not be rewritten.\nThe library is left as it was.", "File Error",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
  }
}

// "Parameters": the edit dialog for the record the combo's text names.
void EditMaterial(const platform::Window* owner, MaterialSlot& slot, const std::string& combo_text) {
  const std::optional<mcshell::MaterialLibrary> library =
      mcshell::ReadMaterialLibrary(DataFilePath(kLibraryFile), mcshell::kMaterialValueCount);
  if (!library) return;
  std::string selected_name = combo_text;
  std::string name_before_editing = combo_text;
  const mcshell::MaterialRecord* edited = mcshell::FindMaterial(*library, selected_name);
  if (edited != nullptr) ReadValues(*edited, slot);
  bool delete_chosen = false;
  int result = 0;
  for (;;) {
    EditHandler handler(slot, selected_name, delete_chosen);
    result = platform::DialogBox(EditTemplate(), owner, handler);
    delete_chosen = handler.delete_chosen();
    if (result < 0) {
      ShowDialogFailure(owner);
      break;
    }
    if (handler.rejected) {
      const int index = *handler.rejected;
      platform::MessageBox(owner, kValueWarnings[index], "WARNING", kWarningBox);
      slot.values[index] = slot.backups[index];
      continue;
    }
    if (result == platform::kIdOk && !mcshell::LibraryNameAllowed(selected_name)) {
      platform::MessageBox(owner, "A material name cannot contain\n \"[\", \"]\" or \";\".", "WARNING", kWarningBox);
      continue;
    }
    break;
  }
  if (result == platform::kIdOk) {
    ChangeLibrary(owner, combo_text, slot, selected_name, delete_chosen);
  } else if (result == platform::kIdCancel) {
    slot.values = slot.backups;
    selected_name = name_before_editing;
  }
  slot.name = selected_name;
  slot.from_library = true;
}

class SelectionHandler : public platform::DialogHandler {
 public:
  SelectionHandler(const platform::Window& owner, MaterialSlot& slot) : owner_(owner), slot_(slot) {}

  void OnInit(Dialog& d) override {
    const std::optional<mcshell::MaterialLibrary> library =
        mcshell::ReadMaterialLibrary(DataFilePath(kLibraryFile), mcshell::kMaterialValueCount);
    if (!library) {
      platform::MessageBox(&owner_, "Put the data file, DATA.BLK, in the directory\n in which MC Program exists.",
                           "Error", {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
      d.End(platform::kIdCancel);
      return;
    }
    for (const mcshell::MaterialRecord& record : library->records) d.AddString(kMaterialCombo, record.name);
    if (!library->records.empty()) d.SetItemText(kMaterialCombo, library->records.front().name);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    if (notification != DialogNotification::kClicked || d.Ended()) return;
    const std::string text = Cut(d.GetItemText(kMaterialCombo, 19), mcshell::kLibraryNameCapacity);
    if (id == kParametersButton) {
      EditMaterial(&owner_, slot_, text);
    } else if (id == kSelectOkButton) {
      if (Apply(text)) d.End(platform::kIdOk);
    }
  }

 private:
  // The first record whose name contains `text` fills the slot; false when
  // there is none, so that the user can choose again.
  bool Apply(const std::string& text) {
    const std::optional<mcshell::MaterialLibrary> library =
        mcshell::ReadMaterialLibrary(DataFilePath(kLibraryFile), mcshell::kMaterialValueCount);
    if (!library) return true;
    const mcshell::MaterialRecord* record = mcshell::FindMaterial(*library, text);
    if (record == nullptr) {
      ShowNoMatch(&owner_, text);
      return false;
    }
    ReadValues(*record, slot_);
    slot_.backups = slot_.values;
    slot_.name = text;
    slot_.from_library = true;
    return true;
  }

  const platform::Window& owner_;
  MaterialSlot& slot_;
};

}  // namespace

void ShowMaterialSelection(const platform::Window& owner, MaterialSlot& slot) {
  SelectionHandler handler(owner, slot);
  if (platform::DialogBox(SelectionTemplate(), &owner, handler) < 0) ShowDialogFailure(&owner);
}

}  // namespace shell
