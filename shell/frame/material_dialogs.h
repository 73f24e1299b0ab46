// The material library dialogs of the "Specimen" button: "MATERIALDATA_DLG"
// picks a material of "data.blk" for a layer slot, "MATERIALPARAM_DLG"
// modifies, adds or deletes a library record.
#pragma once

#include <array>
#include <string>

namespace platform {
class Window;
}

namespace shell {

// The slot a material is chosen for, as texts: name, then atomic number,
// atomic weight and density with the backups a rejected value returns to.
struct MaterialSlot {
  std::string name;
  std::array<std::string, 3> values;
  std::array<std::string, 3> backups;
  bool from_library = false;  // its weight and density came from the library
};

// Runs "Material Selection" over `owner` for `slot`; the library is
// "data.blk", found as the data files are.
void ShowMaterialSelection(const platform::Window& owner, MaterialSlot& slot);

}  // namespace shell
