/*
 * Turns a 32 x 32 Dib of 4 or 8 bits into a complete icon file. It writes a fresh directory and
 * info header, copies the colour table and rows from the Dib, and appends an all-zero mask.
 */
#include "shell/image/icon_file.h"

#include "shell/image/little_endian.h"

namespace shell {

std::optional<std::vector<std::uint8_t>> IconFileBytes(const Dib& dib) {
  const DibInfo info = dib.Info();
  if (info.header_size != kInfoHeaderSize || info.width != kIconSide || info.height != kIconSide ||
      (info.bit_count != 4 && info.bit_count != 8)) {
    return std::nullopt;
  }
  // At 4 bits this is 64 + 16 * 32 = 576 bytes, at 8 bits 1024 + 32 * 32 = 2048.
  const std::size_t table_and_rows =
      dib.RowsOffset() - kInfoHeaderSize + static_cast<std::size_t>(DibStride(kIconSide, info.bit_count)) * kIconSide;
  if (dib.block.size() < kInfoHeaderSize + table_and_rows) return std::nullopt;
  // The directory's size counts the info header and the mask: 40 + 576 + 128 = 744 at 4 bits.
  const auto image_bytes = static_cast<std::uint32_t>(kInfoHeaderSize + table_and_rows + kIconMaskSize);
  std::vector<std::uint8_t> file(kIconHeaderSize, 0);
  PutLe16(file, 2, 1);  // resource type: icon
  PutLe16(file, 4, 1);  // one image
  file[6] = kIconSide;
  file[7] = kIconSide;
  // 255, not 0, for 256 colours: the count must fit the byte.
  file[8] = info.bit_count == 8 ? 255 : 16;
  PutLe32(file, 14, image_bytes);
  PutLe32(file, 18, 22);  // the image follows the one directory entry
  PutLe32(file, 22, kInfoHeaderSize);
  PutLe32(file, 26, kIconSide);
  PutLe32(file, 30, 2 * kIconSide);  // the colour image and its mask
  PutLe16(file, 34, 1);
  PutLe16(file, 36, info.bit_count);
  // Rows and mask without the colour table: 512 + 128 = 640 at 4 bits.
  PutLe32(file, 42, static_cast<std::uint32_t>(table_and_rows - (dib.RowsOffset() - kInfoHeaderSize) + kIconMaskSize));
  // The Dib's own info header is skipped, since the one written above replaces it with the doubled
  // height.
  file.insert(file.end(), dib.block.begin() + kInfoHeaderSize,
              dib.block.begin() + static_cast<std::ptrdiff_t>(kInfoHeaderSize + table_and_rows));
  file.insert(file.end(), kIconMaskSize, 0);
  return file;
}

}  // namespace shell
