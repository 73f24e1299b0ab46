/*
 * Converts a surface into an 8-bit bitmap block with the fixed palette as its colour table. The
 * header and table are written first, then each pixel is replaced by its nearest palette index,
 * with a map remembering the colours already searched for.
 */
#include "shell/image/dib256.h"

#include <unordered_map>

#include "shell/image/fixed_palette.h"
#include "shell/image/little_endian.h"

namespace shell {
Dib MakeDib256(const platform::Surface& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  const std::uint32_t stride = DibStride(width, 8);
  const std::size_t rows_offset = kInfoHeaderSize + kColourTable256Size;
  Dib dib;
  // The zero fill supplies the compression and colours-used fields, the fourth byte of each table
  // entry and the padding that ends each row. Rows start at 40 + 1024 = 1064.
  dib.block.assign(rows_offset + static_cast<std::size_t>(stride) * height, 0);
  std::uint8_t* b = dib.block.data();
  PutLe32(dib.block, 0, kInfoHeaderSize);
  PutLe32(dib.block, 4, static_cast<std::uint32_t>(width));
  PutLe32(dib.block, 8, static_cast<std::uint32_t>(height));
  // Planes and bit count are 16-bit fields; only the low byte is written, as the high byte is
  // already 0.
  b[12] = 1;  // planes
  b[14] = 8;  // bits per pixel
  PutLe32(dib.block, 20, stride * static_cast<std::uint32_t>(height));
  const FixedPalette& palette = FixedPalette256();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    std::uint8_t* entry = b + kInfoHeaderSize + 4 * i;
    entry[0] = static_cast<std::uint8_t>(platform::BlueOf(palette[i]));
    entry[1] = static_cast<std::uint8_t>(platform::GreenOf(palette[i]));
    entry[2] = static_cast<std::uint8_t>(platform::RedOf(palette[i]));
  }
  // Pictures from the screen hold few distinct colours: each is looked up once.
  std::unordered_map<platform::Colour, std::uint8_t> nearest;
  for (int row = 0; row < height; ++row) {
    // Rows are stored bottom up: at height 3, row 0 takes y = 2.
    const int y = height - 1 - row;
    std::uint8_t* out = b + rows_offset + static_cast<std::size_t>(row) * stride;
    for (int x = 0; x < width; ++x) {
      const platform::Colour c = picture.GetPixel({x, y});
      auto it = nearest.find(c);
      // An index into 256 entries fits the byte. Without the map, each pixel could cost a scan of
      // the whole palette.
      if (it == nearest.end()) it = nearest.emplace(c, static_cast<std::uint8_t>(NearestFixedColour(c))).first;
      out[x] = it->second;
    }
  }
  return dib;
}

}  // namespace shell
