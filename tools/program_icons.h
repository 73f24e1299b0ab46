// The programs' own icons ("ICON_1", 32 x 32, 16 colours), one per program,
// drawn for make_resources; the desktop icons are made from them.
#pragma once

#include <string>
#include <vector>

#include "shell/platform/surface.h"

namespace tools {

struct ProgramIcon {
  std::string folder;  // the program's folder of resources/
  platform::Surface picture;
};

std::vector<ProgramIcon> ProgramIcons();

}  // namespace tools
