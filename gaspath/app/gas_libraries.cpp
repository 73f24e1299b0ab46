/*
 * Runs the shared library selection for the gas and for the specimen, each from its own static
 * definition. A command copies the parameter texts and their backups into a slot, lets the
 * selection work on it, and writes the slot back into the same fields. The numbers are then read
 * again from the texts, so the texts lead and the numbers follow.
 */
#include "gaspath/app/gas_libraries.h"

#include <array>
#include <string>

#include "physics/text_number.h"
#include "simcore/warning_texts.h"

namespace vapormc {
namespace {

using simcore::BackedText;

// The library's texts for `fields`, runs the selection, and takes back what
// it chose into the fields and their backups.
template <std::size_t N>
void RunLibrary(shell::SimulatorFrame& frame, const shell::LibraryDefinition& definition, BackedText<20>& name,
                const std::array<BackedText<10>*, N>& fields, bool& from_library) {
  // Values are tied to fields by position alone: for the gas, index 0 is zg_text and edit 149,
  // index 1 is rho_gl_text and edit 150. The order of `fields` must therefore match the
  // definition's values.
  shell::LibrarySlot slot;
  slot.name = name.text.View();
  slot.from_library = from_library;
  for (BackedText<10>* field : fields) {
    slot.values.emplace_back(field->text.View());
    slot.backups.emplace_back(field->backup.View());
  }
  // No result is looked at: whatever the slot holds afterwards is written back, so an unchanged
  // value returns the same text. Both vectors must still have N entries, as the loop below indexes
  // them unchecked.
  shell::ShowLibrarySelection(frame.window(), definition, slot);
  name.Reset(slot.name);
  from_library = slot.from_library;
  for (std::size_t i = 0; i < N; ++i) {
    fields[i]->text.Set(slot.values[i]);
    fields[i]->backup.Set(slot.backups[i]);
  }
}

}  // namespace

const shell::LibraryDefinition& GasLibraryDefinition() {
  // Edit 149's label names 99 though it accepts up to 92.
  static const shell::LibraryDefinition definition{
      .file = "data.gas",
      .file_title = "DATA.GAS",
      .name_label = "Gas Name",
      .selection_template = "GASDATA_DLG",
      .selection_caption = "Material Selection",
      .combo = 143,
      .parameters_button = 144,
      .ok_button = 145,
      .edit_closes_selection = true,
      .edit_template = "GASPARAM_DLG",
      .edit_caption = "Gas and its Parameters",
      .name_edit = 148,
      .modify_radio = 146,
      .delete_radio = 147,
      .values = {
          {149, "Effective Atomic Number (1<=Z<=99)", " AN", {1, 92}, std::string(kGasAtomicNumberWarning)},
          {150, "Effective Density (g/l) (0.089<Rho<10)", " GD", {0.089, 10, false, false},
           std::string(kGasDensityWarning)},
      },
      .label_width = 180};
  return definition;
}

// The values stand in the order in which SpecimenLibraryCommand passes its fields: number, weight,
// density. A value added here needs a field there and a larger N.
const shell::LibraryDefinition& SpecimenLibraryDefinition() {
  // The library's weight warning is its own text, one space short of the
  // parameters dialog's.
  static const shell::LibraryDefinition definition{
      .file = "data.blk",
      .file_title = "DATA.BLK",
      .name_label = "Specimen Name",
      .selection_template = "BULKDATA_DLG",
      .selection_caption = "Material Selection",
      .combo = 134,
      .parameters_button = 135,
      .ok_button = 136,
      .edit_closes_selection = true,
      .edit_template = "BULKPARAM_DLG",
      .edit_caption = "Specimen and its Parameters",
      .name_edit = 139,
      .modify_radio = 137,
      .delete_radio = 138,
      .values = {
          {140, "Atomic Number (1<=Z<=99)", " AN", {1, 99}, std::string(simcore::kAtomicNumberTo99Warning)},
          {141, "Atomic Weight (1<=W<=260)", " AW", {1, 260}, "Input a proper value!\n          (1<=W<=260)"},
          {142, "Target Density (g/cc) (0<Rho<23)", " TD", {0, 23, false, false},
           std::string(simcore::kDensityWarning)},
      }};
  return definition;
}

void GasLibraryCommand(shell::SimulatorFrame& frame, VaporMcState& state) {
  GasParams& gas = state.params.gas;
  // RunLibrary reads and writes a flag; this local starts false and is dropped on return.
  bool no_flag = false;
  RunLibrary<2>(frame, GasLibraryDefinition(), gas.name, {&gas.zg_text, &gas.rho_gl_text}, no_flag);
  gas.zg = mcphysics::Atof(gas.zg_text.text.View());
  gas.rho_gl = mcphysics::Atof(gas.rho_gl_text.text.View());
}

void SpecimenLibraryCommand(shell::SimulatorFrame& frame, VaporMcState& state) {
  simcore::MaterialParams& specimen = state.params.specimen;
  // The flag goes in and comes back by reference. While it is set, the parameters dialog keeps the
  // library's weight and density instead of looking them up by atomic number.
  RunLibrary<3>(frame, SpecimenLibraryDefinition(), specimen.name,
                {&specimen.z_text, &specimen.w_text, &specimen.rho_text}, specimen.from_library);
  specimen.z = mcphysics::Atof(specimen.z_text.text.View());
  specimen.w = mcphysics::Atof(specimen.w_text.text.View());
  specimen.rho = mcphysics::Atof(specimen.rho_text.text.View());
}

}  // namespace vapormc
