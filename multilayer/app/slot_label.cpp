/*
 * Slots from ln upward are the substrate; a film slot indexes nine ordinals, 0 to 8.
 */
#include "multilayer/app/slot_label.h"

namespace layermc {

std::string SlotLabel(int slot, int ln) {
  if (slot >= ln) return "Substrate";
  static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
  return std::string(kOrdinals[slot]) + " Film";
}

}  // namespace layermc
