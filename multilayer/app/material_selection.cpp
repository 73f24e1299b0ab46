#include "multilayer/app/material_selection.h"

#include "physics/text_number.h"
#include "shell/frame/material_dialogs.h"

namespace layermc {

void ShowMaterialSelection(shell::SimulatorFrame& frame, LayerMcState& state) {
  LayerParams& layer = state.params.layers[state.params.dialog_slot];
  BackedText<10>* const fields[] = {&layer.z_text, &layer.w_text, &layer.rho_text};
  shell::MaterialSlot slot;
  slot.name = layer.name.text.View();
  slot.from_library = layer.from_library;
  for (int i = 0; i < 3; ++i) {
    slot.values[i] = fields[i]->text.View();
    slot.backups[i] = fields[i]->backup.View();
  }
  shell::ShowMaterialSelection(frame.window(), slot);
  layer.name.Reset(slot.name);
  layer.from_library = slot.from_library;
  for (int i = 0; i < 3; ++i) {
    fields[i]->text.Set(slot.values[i]);
    fields[i]->backup.Set(slot.backups[i]);
  }
  layer.z = mcphysics::Atof(layer.z_text.text.View());
  layer.w = mcphysics::Atof(layer.w_text.text.View());
  layer.rho = mcphysics::Atof(layer.rho_text.text.View());
}

}  // namespace layermc
