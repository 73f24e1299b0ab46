// Inside the platform layer only: Qt keys as the classic virtual-key codes
// and the key names the classic key-name call gives.
#pragma once

#include <string>

namespace platform::internal {

struct KeyInfo {
  int virtual_key = 0;
  std::string name;  // "A", "7", "Enter", "Shift", "F1", ...
};

KeyInfo KeyOf(int qt_key);
// The Qt key of a virtual-key code (for injected key presses).
int QtKeyOf(int virtual_key);

}  // namespace platform::internal
