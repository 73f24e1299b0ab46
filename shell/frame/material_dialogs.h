// The library dialogs of a simulator's "Specimen" (or gas) button: a
// selection dialog picks a record of a bracketed-record library file for a
// slot, and an edit dialog modifies, adds or deletes a record. Which file,
// which dialogs, ids, texts and value fields is the program's definition.
#pragma once

#include <string>
#include <vector>

#include "physics/value_range.h"

namespace platform {
class Window;
}

namespace shell {

// One value of a record as the edit dialog shows and checks it.
struct LibraryValueField {
  int edit = 0;       // its edit control
  std::string label;  // "Atomic Number (1<=Z<=92)"
  std::string key;    // " AN": written before "=" in a record
  mcphysics::ValueRange range;
  std::string warning;  // shown ("WARNING") for a typed value outside the range
};

struct LibraryDefinition {
  std::string file;        // "data.blk", found as the data files are
  std::string file_title;  // "DATA.BLK", as the messages name it
  std::string name_label;  // "Film/Substrate Name :", over the name in both dialogs
  // The selection dialog: "MATERIALDATA_DLG", "Material Selection".
  std::string selection_template;
  std::string selection_caption;
  int combo = 0;
  int parameters_button = 0;
  int ok_button = 0;
  // "Parameters" closes the selection before the edit dialog opens, so that
  // the edit dialog returns to the main window; otherwise the edit dialog
  // opens over the selection and returns to it.
  bool edit_closes_selection = false;
  // The edit dialog: "MATERIALPARAM_DLG", "Specimen and its Parameters".
  std::string edit_template;
  std::string edit_caption;
  int name_edit = 0;
  int modify_radio = 0;
  int delete_radio = 0;
  std::vector<LibraryValueField> values;  // in record order
  int label_width = 150;                   // of the value fields' labels, dialog units
};

// The slot a record is chosen for, as texts: the name, then one value per
// field of the definition with the backup a rejected value returns to.
struct LibrarySlot {
  std::string name;
  std::vector<std::string> values;
  std::vector<std::string> backups;
  bool from_library = false;  // its values came from the library
};

// Runs the selection dialog of `definition` over `owner` for `slot`.
void ShowLibrarySelection(const platform::Window& owner, const LibraryDefinition& definition, LibrarySlot& slot);

}  // namespace shell
