// The 16-colour device-independent image of a plot, built for Save As and
// Print from the client area below the icon bar: one block holding the info
// header, the standard colour table and the 4-bit rows, bottom row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/platform/surface.h"

namespace platform {
class Window;
}

namespace shell {

// Rows of the client area the icon bar covers; plots start below them.
inline constexpr int kIconBarRows = 21;

inline constexpr std::size_t kInfoHeaderSize = 40;
inline constexpr std::size_t kColourTableSize = 16 * 4;
// Where the rows start in the block.
inline constexpr std::size_t kDibRowsOffset = kInfoHeaderSize + kColourTableSize;

struct DibInfo {
  std::uint32_t header_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bit_count = 0;
  std::uint32_t compression = 0;
  std::uint32_t image_size = 0;
  std::uint32_t colours_used = 0;
};

struct Dib {
  std::vector<std::uint8_t> block;
  DibInfo Info() const;
  // Where the rows start in the block: after the info header and a colour
  // table of 2 to the bit count entries (none above 8 bits).
  std::size_t RowsOffset() const;
};

// Bytes of one row of `width` pixels of `bit_count` bits, padded to a
// multiple of 4. In 64 bits, so that no width read from a file wraps it; 0
// for a width below 1.
std::uint64_t DibStride(std::int64_t width, int bit_count = 4);

// The most pixels a picture read back from a block may have (8192 x 8192):
// more than any screen holds, and well inside what a surface can allocate.
inline constexpr std::uint64_t kMaxDibPixels = std::uint64_t{1} << 26;

// The rows from `first_row` down of `client` (a plot: those below the icon
// bar), each pixel as the index of its nearest standard colour. Colours used
// is left 0 for CheckDibHeader. No rows below `first_row` give an image
// without rows.
Dib BuildDib(const platform::Surface& client, int first_row = kIconBarRows);

// Fills colours used (below 24 bits) and image size when they are 0; false,
// changing nothing, when the header size is not that of an info header.
bool CompleteDibHeader(Dib& dib);

// CompleteDibHeader; a wrong header size shows "Error: Illegal structure size.found in
// info header" ("File Error") over `owner` and answers false.
bool CheckDibHeader(const platform::Window* owner, Dib& dib);

// The picture a 4- or 8-bit image stands for, top row first; an empty one
// for any other, and for one with a width or height below 1, more than
// kMaxDibPixels pixels, or fewer bytes than its rows need. Nothing is
// allocated before these checks.
platform::Surface DibToSurface(const Dib& dib);

}  // namespace shell
