// 32 x 32 icon files in 16 or 256 colours: the 62-byte header (the icon
// directory with its one entry and the image's info header), the colour
// table and rows of a 4- or 8-bit image, and an AND mask that leaves every
// pixel opaque.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/image/dib.h"

namespace shell {

inline constexpr int kIconSide = 32;
inline constexpr std::size_t kIconHeaderSize = 62;
inline constexpr std::size_t kIconMaskSize = 128;

// The whole file for a 32 x 32 image of 4 bits (766 bytes) or 8 bits (2238
// bytes, colour count 255 in the directory entry); nothing for any other.
std::optional<std::vector<std::uint8_t>> IconFileBytes(const Dib& dib);

}  // namespace shell
