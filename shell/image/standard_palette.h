// The 16 standard colours of a 16-colour display, in the order its colour
// table lists them, and the mapping of any pixel to the nearest of them.
#pragma once

#include <array>

#include "shell/platform/geometry.h"

namespace shell {

inline constexpr std::array<platform::Colour, 16> kStandardPalette = {
    platform::Rgb(0, 0, 0),       platform::Rgb(128, 0, 0),     platform::Rgb(0, 128, 0),
    platform::Rgb(128, 128, 0),   platform::Rgb(0, 0, 128),     platform::Rgb(128, 0, 128),
    platform::Rgb(0, 128, 128),   platform::Rgb(192, 192, 192), platform::Rgb(128, 128, 128),
    platform::Rgb(255, 0, 0),     platform::Rgb(0, 255, 0),     platform::Rgb(255, 255, 0),
    platform::Rgb(0, 0, 255),     platform::Rgb(255, 0, 255),   platform::Rgb(0, 255, 255),
    platform::Rgb(255, 255, 255),
};

// Index of the standard colour nearest to `colour` (RGB distance; the lower
// index on a tie), as a 16-colour display shows it.
int NearestStandardColour(platform::Colour colour);

}  // namespace shell
