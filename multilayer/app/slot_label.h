// The name of a layer slot on the parameters dialog's page and in the
// parameter table: "1st Film" to "9th Film", or "Substrate".
#pragma once

#include <string>

namespace layermc {

// Slot `slot` (0 for the top film) of a specimen with `ln` films.
std::string SlotLabel(int slot, int ln);

}  // namespace layermc
