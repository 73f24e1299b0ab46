/*
 * Copies FOILMC's one material into a slot, lets the shared selection dialog work on that slot,
 * and writes the result back into the parameters. The texts and their backups travel together, and
 * the numbers are converted again from the texts at the end. The order atomic number, weight,
 * density links the definition's values, the slot's entries and the parameter fields, so a change
 * of order must be made in all three.
 */
#include "singlescatter/app/material_library.h"

#include "physics/text_number.h"
#include "physics/value_range.h"
#include "simcore/warning_texts.h"

namespace foilmc {

const shell::LibraryDefinition& MaterialLibraryDefinition() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  // The two false flags leave both ends out of the density range, as its label 0<Rho<23 says.
  static const shell::LibraryDefinition definition{
      .file = "data.blk",
      .file_title = "DATA.BLK",
      .name_label = "Specimen Name",
      .selection_template = "MATERIALDATA_DLG",
      .selection_caption = "Material Selection",
      .combo = 133,
      .parameters_button = 134,
      .ok_button = 135,
      .edit_closes_selection = true,
      .edit_template = "MATERIALPARAM_DLG",
      .edit_caption = "Specimen and its Parameters",
      .name_edit = 138,
      .modify_radio = 136,
      .delete_radio = 137,
      // The library's weight warning is its own text, one space short of the
      // parameters dialog's.
      .values = {
          {139, "Atomic Number (1<=Z<=99)", " AN", {1, 99}, std::string(simcore::kAtomicNumberTo99Warning)},
          {140, "Atomic Weight (1<=W<=260)", " AW", {1, 260}, "Input a proper value!\n          (1<=W<=260)"},
          {141, "Target Density (g/cc) (0<Rho<23)", " TD", {0, 23, false, false},
           std::string(simcore::kDensityWarning)},
      }};
  return definition;
}

void MaterialLibraryCommand(shell::SimulatorFrame& frame, FoilMcState& state) {
  FoilParameterStore& p = state.params;
  BackedText<10>* const fields[] = {&p.z_text, &p.w_text, &p.rho_text};
  shell::LibrarySlot slot;
  slot.name = p.specimen_name.text.View();
  slot.from_library = p.from_library;
  for (BackedText<10>* field : fields) {
    slot.values.emplace_back(field->text.View());
    slot.backups.emplace_back(field->backup.View());
  }
  shell::ShowLibrarySelection(frame.window(), MaterialLibraryDefinition(), slot);
  p.specimen_name.Reset(slot.name);
  p.from_library = slot.from_library;
  // The slot is read by index, so both of its lists must still hold three entries in the order
  // they were added above.
  for (int i = 0; i < 3; ++i) {
    fields[i]->text.Set(slot.values[i]);
    fields[i]->backup.Set(slot.backups[i]);
  }
  // Converted even when nothing was chosen, so text and number agree in either case.
  p.z = mcphysics::Atof(p.z_text.text.View());
  p.w = mcphysics::Atof(p.w_text.text.View());
  p.rho = mcphysics::Atof(p.rho_text.text.View());
}

}  // namespace foilmc
