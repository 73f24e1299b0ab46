/*
 * Wraps a Dib's block as a BMP file, in memory or on disk, and turns 4-bit files back into
 * surfaces. BmpFileBytes and WriteBmpFile both put the result of BmpFileHeader before the
 * unchanged block, so they yield the same bytes. DecodeBmp goes the other way: it strips the file
 * header, checks the format fields and leaves the size checks to DibToSurface.
 */
#include "shell/image/bmp_file.h"

#include <algorithm>

#include <cstdio>
#include <memory>

#include "shell/image/little_endian.h"

namespace shell {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::array<std::uint8_t, kBmpFileHeaderSize> BmpFileHeader(const Dib& dib) {
  // Zero-filled, which supplies the two reserved words at 6 to 9.
  std::array<std::uint8_t, kBmpFileHeaderSize> header{};
  header[0] = 'B';
  header[1] = 'M';
  PutLe32(header, 2, static_cast<std::uint32_t>(kBmpFileHeaderSize + dib.block.size()));
  PutLe32(header, 10, static_cast<std::uint32_t>(kBmpFileHeaderSize + dib.RowsOffset()));
  return header;
}

std::vector<std::uint8_t> BmpFileBytes(const Dib& dib) {
  const auto header = BmpFileHeader(dib);
  std::vector<std::uint8_t> bytes(header.size() + dib.block.size());
  std::copy(header.begin(), header.end(), bytes.begin());
  std::copy(dib.block.begin(), dib.block.end(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size()));
  return bytes;
}

BmpWriteResult WriteBmpFile(const std::string& path, const Dib& dib) {
  // Early returns close the file through FileCloser; the last step releases it instead, so that
  // the result of fclose can be checked.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return BmpWriteResult::kOpenFailed;
  const auto header = BmpFileHeader(dib);
  if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) {
    return BmpWriteResult::kWriteFailed;
  }
  if (std::fwrite(dib.block.data(), 1, dib.block.size(), file.get()) != dib.block.size()) {
    return BmpWriteResult::kWriteFailed;
  }
  // Buffered bytes that cannot reach the disk are a short write too.
  return std::fclose(file.release()) == 0 ? BmpWriteResult::kOk : BmpWriteResult::kWriteFailed;
}

std::optional<platform::Surface> DecodeBmp(std::span<const std::uint8_t> file) {
  // At least 14 + 40 = 54 bytes, so the reads of the fixed fields below stay inside the file.
  if (file.size() < kBmpFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  Dib dib;
  dib.block.assign(file.begin() + kBmpFileHeaderSize, file.end());
  const DibInfo info = dib.Info();
  const std::uint32_t pixel_offset = GetLe32(file, 10);
  // DibToSurface finds the rows from the bit count, not from the file's offset field, so only the
  // offset that agrees with it, 14 + 40 + 64 = 118, is accepted.
  if (info.header_size != kInfoHeaderSize || info.bit_count != 4 || info.compression != 0 ||
      pixel_offset != kBmpPixelOffset) {
    return std::nullopt;
  }
  platform::Surface picture = DibToSurface(dib);
  // An empty surface is how DibToSurface refuses bad sizes and truncated rows.
  if (picture.Width() == 0) return std::nullopt;
  return picture;
}

}  // namespace shell
