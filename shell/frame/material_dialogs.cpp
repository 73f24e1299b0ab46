#include "shell/frame/material_dialogs.h"

#include <optional>

#include "physics/text_number.h"
#include "shell/frame/dialog_failure.h"
#include "shell/material_library/material_library.h"
#include "shell/material_library/material_library_writer.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"
#include "shell/records/data_file_path.h"

namespace shell {
namespace {

using platform::ControlKind;
using platform::Dialog;
using platform::DialogNotification;

// The edit dialog closed from its system menu.
constexpr int kEditClosed = 0;

constexpr platform::MessageBoxStyle kWarningBox{platform::MessageButtons::kOk, platform::MessageIcon::kWarning};

platform::DialogTemplate SelectionTemplate(const LibraryDefinition& definition) {
  return {definition.selection_template,
          definition.selection_caption,
          30,
          30,
          160,
          66,
          {
              {ControlKind::kStatic, -1, definition.name_label, 10, 8, 140, 10},
              {ControlKind::kComboBox, definition.combo, "", 10, 20, 140, 14, platform::kSorted},
              {ControlKind::kDefaultButton, definition.parameters_button, "Parameters", 14, 44, 60, 14},
              {ControlKind::kButton, definition.ok_button, "OK", 86, 44, 60, 14},
          }};
}

// One row of 16 units per value field, then the change choice below them.
platform::DialogTemplate EditTemplate(const LibraryDefinition& definition) {
  const int group = 40 + 16 * static_cast<int>(definition.values.size());
  // Longer labels widen the dialog and move the value fields and buttons right.
  const int wider = definition.label_width - 150;
  platform::DialogTemplate t{definition.edit_template, definition.edit_caption, 30, 30, 236 + wider, group + 62, {}};
  t.controls.push_back({ControlKind::kStatic, -1, definition.name_label, 10, 8, 120, 10});
  t.controls.push_back({ControlKind::kEdit, definition.name_edit, "", 10, 20, 110, 12});
  int y = 40;
  for (const LibraryValueField& field : definition.values) {
    t.controls.push_back({ControlKind::kStatic, -1, field.label, 10, y, definition.label_width, 10});
    t.controls.push_back({ControlKind::kEdit, field.edit, "", 168 + wider, y - 2, 56, 12});
    y += 16;
  }
  t.controls.push_back({ControlKind::kGroupBox, -1, "Change?", 10, group, 110, 40});
  t.controls.push_back(
      {ControlKind::kRadio, definition.modify_radio, "Modify/Add", 18, group + 12, 96, 10, platform::kGroup});
  t.controls.push_back({ControlKind::kRadio, definition.delete_radio, "Delete", 18, group + 26, 96, 10});
  t.controls.push_back({ControlKind::kDefaultButton, platform::kIdOk, "Change", 168 + wider, group + 8, 56, 14});
  t.controls.push_back({ControlKind::kButton, platform::kIdCancel, "NO Change", 168 + wider, group + 26, 56, 14});
  t.controls.push_back({ControlKind::kIcon, -1, "", 196 + wider, 10, 20, 20});
  return t;
}

std::optional<mcshell::MaterialLibrary> ReadLibrary(const LibraryDefinition& definition) {
  return mcshell::ReadMaterialLibrary(mcshell::DataFilePath(definition.file),
                                      static_cast<int>(definition.values.size()));
}

std::string Cut(std::string text, std::size_t capacity) {
  if (text.size() > capacity) text.resize(capacity);
  return text;
}

// Copies a record's values, as many as it has, into the slot's texts.
void ReadValues(const mcshell::MaterialRecord& record, LibrarySlot& slot) {
  for (std::size_t i = 0; i < record.values.size() && i < slot.values.size(); ++i)
    slot.values[i] = Cut(record.values[i], mcshell::kLibraryValueCapacity);
}

// A text the library can hold and the field's range accepts: one the edit
// dialog keeps, and so writes to the file as it shows it.
bool Accepted(const LibraryValueField& field, std::string_view text) {
  return mcshell::LibraryValueAllowed(text) && field.range.Accepts(mcphysics::Atof(text));
}

// A text the parameters dialog took as its number that the library cannot
// hold (such as "26;AW=9") comes into the edit dialog as that number alone.
std::string AsLibraryValue(const std::string& text) {
  if (mcshell::LibraryValueAllowed(text)) return text;
  return text.substr(0, mcphysics::DecimalPrefixLength(text));
}

// The first of `values` outside its field's range, so that a hand-edited
// record is never applied with a value its edit dialog would refuse (the
// edit dialog itself refuses such a value as it is shown).
std::optional<std::size_t> OutOfRange(const LibraryDefinition& definition, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < definition.values.size() && i < values.size(); ++i)
    if (!definition.values[i].range.Accepts(mcphysics::Atof(values[i]))) return i;
  return std::nullopt;
}

void ShowNoMatch(const platform::Window* owner, const LibraryDefinition& definition, const std::string& name) {
  platform::MessageBox(
      owner, "No material in " + definition.file_title + " contains\n \"" + name + "\".\nThe slot is left unchanged.",
      "Warning", kWarningBox);
}

// What the edit dialog left: why it ended, and the first value it refused.
class EditHandler : public platform::DialogHandler {
 public:
  EditHandler(const LibraryDefinition& definition, LibrarySlot& slot, std::string& selected_name, bool delete_chosen)
      : definition_(definition), slot_(slot), selected_name_(selected_name), delete_chosen_(delete_chosen) {}

  void OnInit(Dialog& d) override {
    d.LimitText(definition_.name_edit, 18);
    d.SetItemText(definition_.name_edit, selected_name_);
    for (std::size_t i = 0; i < definition_.values.size(); ++i) {
      d.LimitText(definition_.values[i].edit, static_cast<int>(mcshell::kLibraryValueCapacity));
      d.SetItemText(definition_.values[i].edit, slot_.values[i]);
    }
    d.CheckRadioButton(definition_.modify_radio, definition_.delete_radio,
                       delete_chosen_ ? definition_.delete_radio : definition_.modify_radio);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    if (d.Ended()) return;
    const std::optional<std::size_t> value = ValueIndex(id);
    if (id == definition_.name_edit && notification == DialogNotification::kChange) {
      selected_name_ = Cut(d.GetItemText(definition_.name_edit, 19), mcshell::kLibraryNameCapacity);
    } else if (value && notification == DialogNotification::kChange) {
      const std::string text = d.GetItemText(id, 19);
      if (!Accepted(definition_.values[*value], text)) {
        rejected = *value;
        d.End(platform::kIdAbort);
        return;
      }
      slot_.values[*value] = Cut(text, mcshell::kLibraryValueCapacity);
    } else if ((id == definition_.modify_radio || id == definition_.delete_radio) &&
               notification == DialogNotification::kClicked) {
      delete_chosen_ = id == definition_.delete_radio;
      d.CheckRadioButton(definition_.modify_radio, definition_.delete_radio, id);
    } else if ((id == platform::kIdOk || id == platform::kIdCancel) && notification == DialogNotification::kClicked) {
      d.End(id);
    }
  }

  void OnClose(Dialog& d) override { d.End(kEditClosed); }

  bool delete_chosen() const { return delete_chosen_; }
  std::optional<std::size_t> rejected;

 private:
  std::optional<std::size_t> ValueIndex(int id) const {
    for (std::size_t i = 0; i < definition_.values.size(); ++i)
      if (definition_.values[i].edit == id) return i;
    return std::nullopt;
  }

  const LibraryDefinition& definition_;
  LibrarySlot& slot_;
  std::string& selected_name_;
  bool delete_chosen_;
};

// Asks before writing; writes the edited record in place of the one
// `edited_text` finds, after the last record when the edited name matches
// none, or deletes that record. Both are looked up in the library as it is
// when the rewrite holds its lock, since another program may have rewritten
// it while the dialog was open.
void ChangeLibrary(const platform::Window* owner, const LibraryDefinition& definition, const std::string& edited_text,
                   LibrarySlot& slot, const std::string& name, bool delete_chosen) {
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
    if (!delete_chosen) {
      std::vector<std::string_view> keys;
      for (const LibraryValueField& field : definition.values) keys.push_back(field.key);
      record = mcshell::LibraryRecordText(name, keys, slot.values);
    }
    return mcshell::RewrittenLibraryBytes(library, begin, end, record);
  };
  if (mcshell::RewriteLibraryFile(mcshell::DataFilePath(definition.file),
                                 static_cast<int>(definition.values.size()), edit) ==
      mcshell::RewriteResult::kFailed) {
    platform::MessageBox(owner, definition.file_title + " could not be rewritten.\nThe library is left as it was.",
                         "File Error", {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
  }
}

// "Parameters": the edit dialog for the record the combo's text names.
void EditMaterial(const platform::Window* owner, const LibraryDefinition& definition, LibrarySlot& slot,
                  const std::string& combo_text) {
  const std::optional<mcshell::MaterialLibrary> library = ReadLibrary(definition);
  if (!library) return;
  const LibrarySlot before_editing = slot;
  std::string selected_name = combo_text;
  const mcshell::MaterialRecord* edited = mcshell::FindMaterial(*library, selected_name);
  if (edited != nullptr) ReadValues(*edited, slot);
  // A rejected value returns to what the record being edited holds, where
  // that is accepted; otherwise to the slot's own.
  for (std::size_t i = 0; i < definition.values.size(); ++i) {
    slot.values[i] = AsLibraryValue(slot.values[i]);
    slot.backups[i] = AsLibraryValue(slot.backups[i]);
    if (Accepted(definition.values[i], slot.values[i])) slot.backups[i] = slot.values[i];
  }
  bool delete_chosen = false;
  int result = 0;
  const platform::DialogTemplate edit_template = EditTemplate(definition);
  for (;;) {
    EditHandler handler(definition, slot, selected_name, delete_chosen);
    result = platform::DialogBox(edit_template, owner, handler);
    delete_chosen = handler.delete_chosen();
    if (result < 0) {
      ShowDialogFailure(owner);
      break;
    }
    if (handler.rejected) {
      const std::size_t index = *handler.rejected;
      platform::MessageBox(owner, definition.values[index].warning, "WARNING", kWarningBox);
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
    ChangeLibrary(owner, definition, combo_text, slot, selected_name, delete_chosen);
  } else if (result == platform::kIdCancel) {
    slot = before_editing;
    return;
  }
  slot.name = selected_name;
  slot.from_library = true;
}

class SelectionHandler : public platform::DialogHandler {
 public:
  SelectionHandler(const platform::Window& owner, const LibraryDefinition& definition, LibrarySlot& slot)
      : owner_(owner), definition_(definition), slot_(slot) {}

  void OnInit(Dialog& d) override {
    const std::optional<mcshell::MaterialLibrary> library = ReadLibrary(definition_);
    if (!library) {
      platform::MessageBox(
          &owner_, "Put the data file, " + definition_.file_title + ", in the directory\n in which MC Program exists.",
          "Error", {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
      d.End(platform::kIdCancel);
      return;
    }
    for (const mcshell::MaterialRecord& record : library->records) d.AddString(definition_.combo, record.name);
    if (!library->records.empty()) d.SetItemText(definition_.combo, library->records.front().name);
  }

  void OnCommand(Dialog& d, int id, DialogNotification notification) override {
    if (notification != DialogNotification::kClicked || d.Ended()) return;
    const std::string text = Cut(d.GetItemText(definition_.combo, 19), mcshell::kLibraryNameCapacity);
    if (id == definition_.parameters_button && definition_.edit_closes_selection) {
      edit_after_closing = text;
      d.End(platform::kIdCancel);
    } else if (id == definition_.parameters_button) {
      EditMaterial(&owner_, definition_, slot_, text);
    } else if (id == definition_.ok_button) {
      if (Apply(text)) d.End(platform::kIdOk);
    }
  }

  // The combo's text when "Parameters" closed the dialog to edit its record.
  std::optional<std::string> edit_after_closing;

 private:
  // The first record whose name contains `text` fills the slot; false when
  // there is none, so that the user can choose again.
  bool Apply(const std::string& text) {
    const std::optional<mcshell::MaterialLibrary> library = ReadLibrary(definition_);
    if (!library) return true;
    const mcshell::MaterialRecord* record = mcshell::FindMaterial(*library, text);
    if (record == nullptr) {
      ShowNoMatch(&owner_, definition_, text);
      return false;
    }
    LibrarySlot chosen = slot_;
    ReadValues(*record, chosen);
    if (const std::optional<std::size_t> index = OutOfRange(definition_, chosen.values)) {
      platform::MessageBox(&owner_,
                           "\"" + record->name + "\" in " + definition_.file_title + " is not applied:\n" +
                               definition_.values[*index].warning,
                           "WARNING", kWarningBox);
      return false;
    }
    slot_.values = chosen.values;
    slot_.backups = slot_.values;
    slot_.name = text;
    slot_.from_library = true;
    return true;
  }

  const platform::Window& owner_;
  const LibraryDefinition& definition_;
  LibrarySlot& slot_;
};

}  // namespace

void ShowLibrarySelection(const platform::Window& owner, const LibraryDefinition& definition, LibrarySlot& slot) {
  slot.values.resize(definition.values.size());
  slot.backups.resize(definition.values.size());
  SelectionHandler handler(owner, definition, slot);
  if (platform::DialogBox(SelectionTemplate(definition), &owner, handler) < 0) ShowDialogFailure(&owner);
  if (handler.edit_after_closing) EditMaterial(&owner, definition, slot, *handler.edit_after_closing);
}

}  // namespace shell
