// Bitmap resources by name: a program's own ("IBMP_1", its icon-bar icon)
// from its folder of resources/, the shared icon-bar pictures from common/.
#pragma once

#include <optional>
#include <string_view>

#include "shell/platform/surface.h"

namespace shell {

// "<folder>/<name>.bmp", else "common/<name>.bmp"; nothing when neither is
// there or the file is not a 16-colour bitmap.
std::optional<platform::Surface> LoadBitmapResource(std::string_view folder, std::string_view name);

}  // namespace shell
