/*
 * Lends the parameters dialog's current slot to the shell's material library and takes the result
 * back. The slot's texts and backups are copied into a LibrarySlot, the library dialogs work on
 * that copy, and the copy is then written to the layer. The numbers are converted last, from the
 * stored texts.
 */
#include "multilayer/app/material_selection.h"

#include "multilayer/engine/parameter_checks.h"
#include "physics/text_number.h"
#include "shell/frame/material_dialogs.h"

namespace layermc {

// The order of the values, atomic number, weight, density, is the order in which
// ShowMaterialSelection fills and reads the slot; change both together.
const shell::LibraryDefinition& MaterialLibraryDefinition() {
  static const shell::LibraryDefinition definition{
      .file = "data.blk",
      .file_title = "DATA.BLK",
      .name_label = "Film/Substrate Name :",
      .selection_template = "MATERIALDATA_DLG",
      .selection_caption = "Material Selection",
      .combo = 135,
      .parameters_button = 136,
      .ok_button = 137,
      .edit_template = "MATERIALPARAM_DLG",
      .edit_caption = "Specimen and its Parameters",
      .name_edit = 140,
      .modify_radio = 138,
      .delete_radio = 139,
      // The library's weight warning is its own text, one space short of the
      // parameters dialog's.
      .values = {
          {141, std::string(kAtomicNumberRule.label), " AN", kAtomicNumberRule.range,
           std::string(kAtomicNumberRule.warning)},
          {142, std::string(kAtomicWeightRule.label), " AW", kAtomicWeightRule.range,
           "Input a proper value!\n          (1<=W<=260)"},
          {143, std::string(kDensityRule.label), " TD", kDensityRule.range, std::string(kDensityRule.warning)},
      }};
  return definition;
}

void ShowMaterialSelection(shell::SimulatorFrame& frame, LayerMcState& state) {
  LayerParams& layer = state.params.layers[state.dialog_slot];
  // A reference into the state, so the assignment after the dialogs updates the flag
  // OnAtomicNumber consults before it looks up an element.
  bool& from_library = state.from_library[state.dialog_slot];
  BackedText<10>* const fields[] = {&layer.z_text, &layer.w_text, &layer.rho_text};
  shell::LibrarySlot slot;
  slot.name = layer.name.text.View();
  slot.from_library = from_library;
  for (BackedText<10>* field : fields) {
    slot.values.emplace_back(field->text.View());
    slot.backups.emplace_back(field->backup.View());
  }
  shell::ShowLibrarySelection(frame.window(), MaterialLibraryDefinition(), slot);
  layer.name.Reset(slot.name);
  from_library = slot.from_library;
  // The bound 3 matches the three entries of fields.
  for (int i = 0; i < 3; ++i) {
    fields[i]->text.Set(slot.values[i]);
    fields[i]->backup.Set(slot.backups[i]);
  }
  // Converted from the layer's own texts, not from slot.values, so that number and displayed text
  // agree.
  layer.z = mcphysics::Atof(layer.z_text.text.View());
  layer.w = mcphysics::Atof(layer.w_text.text.View());
  layer.rho = mcphysics::Atof(layer.rho_text.text.View());
}

}  // namespace layermc
