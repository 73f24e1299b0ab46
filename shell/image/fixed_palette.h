// The fixed 256-colour palette of the capture tool's 256-colour images: the
// 20 colours every 256-colour display reserves (0-9 and 246-255), fixed
// greens, browns and greys, and the end of a regular colour grid; and the
// mapping of any pixel to the nearest of them.
#pragma once

#include <array>

#include "shell/platform/geometry.h"

namespace shell {

using FixedPalette = std::array<platform::Colour, 256>;

const FixedPalette& FixedPalette256();

// Index of the palette colour nearest to `colour` (RGB distance; the lower
// index on a tie), as a palette display maps a true colour.
int NearestFixedColour(platform::Colour colour);

}  // namespace shell
