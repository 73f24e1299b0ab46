/*
 * Builds, completes and decodes device-independent bitmaps held as one block of bytes. BuildDib
 * lays out the header, colour table and rows from a surface, and DibToSurface reads such a block
 * back. Info parses the header afresh on each call, so the block is the only state and changes to
 * its bytes show at once. CompleteDibHeader fills the fields that BuildDib leaves at 0, and
 * CheckDibHeader adds the error box.
 */
#include "shell/image/dib.h"

#include <algorithm>

#include "shell/image/little_endian.h"
#include "shell/image/standard_palette.h"
#include "shell/platform/message_box.h"

namespace shell {
namespace {

// Offsets of the info header's fields.
enum Field : std::size_t {
  kSize = 0, kWidth = 4, kHeight = 8, kPlanes = 12, kBitCount = 14, kCompression = 16,
  kImageSize = 20, kColoursUsed = 32,
};

}  // namespace

DibInfo Dib::Info() const {
  // A block too short for a header reads as all zeros; its header size of 0 then fails the
  // comparisons with kInfoHeaderSize.
  if (block.size() < kInfoHeaderSize) return {};
  return {.header_size = GetLe32(block, kSize),
          .width = static_cast<std::int32_t>(GetLe32(block, kWidth)),
          .height = static_cast<std::int32_t>(GetLe32(block, kHeight)),
          .planes = static_cast<std::uint16_t>(GetLe16(block, kPlanes)),
          .bit_count = static_cast<std::uint16_t>(GetLe16(block, kBitCount)),
          .compression = GetLe32(block, kCompression),
          .image_size = GetLe32(block, kImageSize),
          .colours_used = GetLe32(block, kColoursUsed)};
}

// For a 40-byte header this gives 40 + 4 * 16 = 104 at 4 bits, 40 + 4 * 256 = 1064 at 8 bits and
// 40 at 24 bits.
std::size_t Dib::RowsOffset() const {
  const DibInfo info = Info();
  const std::size_t colours = info.bit_count <= 8 ? std::size_t{1} << info.bit_count : 0;
  return info.header_size + 4 * colours;
}

std::uint64_t DibStride(std::int64_t width, int bit_count) {
  if (width < 1) return 0;
  // Rounds the bits up to whole 32-bit words: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 = 1
  // word, 4 bytes; 9 pixels are 36 bits, 2 words, 8 bytes.
  return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bit_count) + 31) / 32 * 4;
}

Dib BuildDib(const platform::Surface& client, int first_row) {
  const int width = client.Width();
  const int height = std::max(client.Height() - first_row, 0);
  const std::uint64_t stride = DibStride(width);
  Dib dib;
  // The zero fill matters: it supplies the compression and colours-used fields, the fourth byte of
  // each colour entry and the row padding, and the pixel loop ORs into it.
  dib.block.assign(kDibRowsOffset + static_cast<std::size_t>(stride) * height, 0);
  std::vector<std::uint8_t>& b = dib.block;
  PutLe32(b, kSize, kInfoHeaderSize);
  PutLe32(b, kWidth, static_cast<std::uint32_t>(width));
  PutLe32(b, kHeight, static_cast<std::uint32_t>(height));
  PutLe16(b, kPlanes, 1);
  PutLe16(b, kBitCount, 4);
  PutLe32(b, kImageSize, static_cast<std::uint32_t>(stride * static_cast<std::uint64_t>(height)));
  for (std::size_t i = 0; i < kStandardPalette.size(); ++i) {
    const platform::Colour c = kStandardPalette[i];
    const std::size_t at = kInfoHeaderSize + 4 * i;
    b[at] = static_cast<std::uint8_t>(platform::BlueOf(c));
    b[at + 1] = static_cast<std::uint8_t>(platform::GreenOf(c));
    b[at + 2] = static_cast<std::uint8_t>(platform::RedOf(c));
  }
  for (int row = 0; row < height; ++row) {
    // Block row 0 is the bottom line. With a client height of 24 and first_row 21, height is 3 and
    // rows 0, 1, 2 read y = 23, 22, 21.
    const int y = first_row + height - 1 - row;
    std::uint8_t* out = b.data() + kDibRowsOffset + static_cast<std::size_t>(row) * stride;
    for (int x = 0; x < width; ++x) {
      const auto index = static_cast<std::uint8_t>(NearestStandardColour(client.GetPixel({x, y})));
      // Two pixels share a byte, the left one in the high half: indices 14 and 1 give 0xE0, then
      // 0xE1.
      out[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(index << 4) : index;
    }
  }
  return dib;
}

bool CompleteDibHeader(Dib& dib) {
  const DibInfo info = dib.Info();
  if (info.header_size != kInfoHeaderSize) return false;
  if (info.colours_used == 0 && info.bit_count < 24) PutLe32(dib.block, kColoursUsed, 1u << info.bit_count);
  // A negative height counts as 0 here. A 5 x 3 image of 4 bits gets 3 * 4 = 12.
  if (info.image_size == 0) {
    PutLe32(dib.block, kImageSize,
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::max(info.height, 0)) *
                                       DibStride(info.width, info.bit_count)));
  }
  return true;
}

bool CheckDibHeader(const platform::Window* owner, Dib& dib) {
  if (CompleteDibHeader(dib)) return true;
  platform::MessageBox(owner, "Error: Illegal structure size.found in info header", "File Error",
                       {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
  return false;
}

platform::Surface DibToSurface(const Dib& dib) {
  const DibInfo info = dib.Info();
  const bool eight_bit = info.bit_count == 8;
  // The header size must be exactly 40 because the colour table is read at that fixed offset
  // below, while RowsOffset uses the size stored in the block.
  if ((info.bit_count != 4 && !eight_bit) || info.header_size != kInfoHeaderSize || info.width <= 0 ||
      info.height <= 0) {
    return platform::Surface();
  }
  const std::uint64_t stride = DibStride(info.width, info.bit_count);
  const std::size_t rows_offset = dib.RowsOffset();
  // Width and height are below 2^31, so neither product wraps.
  const auto width = static_cast<std::uint64_t>(info.width);
  const auto height = static_cast<std::uint64_t>(info.height);
  // Exactly 8192 x 8192 pixels still passes. The byte check counts the padding of the last row
  // too.
  if (width * height > kMaxDibPixels || dib.block.size() < rows_offset + stride * height) {
    return platform::Surface();
  }
  platform::Surface picture(info.width, info.height);
  for (int row = 0; row < info.height; ++row) {
    const std::uint8_t* in = dib.block.data() + rows_offset + static_cast<std::size_t>(row) * stride;
    for (int x = 0; x < info.width; ++x) {
      // A 4-bit index is at most 15 and an 8-bit one at most 255, so the entry lies within the
      // table that the size check has covered.
      const int index = eight_bit ? in[x] : (x % 2 == 0) ? in[x / 2] >> 4 : in[x / 2] & 0x0F;
      const std::uint8_t* entry = dib.block.data() + kInfoHeaderSize + 4 * index;
      // Entries are stored blue, green, red, and the first stored row becomes the bottom line of
      // the surface.
      picture.SetPixel({x, info.height - 1 - row}, platform::Rgb(entry[2], entry[1], entry[0]));
    }
  }
  return picture;
}

}  // namespace shell
