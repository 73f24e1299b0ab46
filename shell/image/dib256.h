// The 256-colour device-independent image of a picture: the info header,
// the fixed 256-colour palette as its colour table and 8-bit rows, bottom
// row first, each pixel the index of its nearest palette colour.
#pragma once

#include "shell/image/dib.h"
#include "shell/platform/surface.h"

namespace shell {

inline constexpr std::size_t kColourTable256Size = 256 * 4;

// Colours used and colours important are left 0, as for the 16-colour image.
Dib MakeDib256(const platform::Surface& picture);

}  // namespace shell
