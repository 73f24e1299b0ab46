// Inside the platform layer only: the Qt font that draws and measures a Font.
#pragma once

#include <QFont>

#include "shell/platform/font.h"

namespace platform::internal {

QFont ToQFont(const Font& font);

}  // namespace platform::internal
