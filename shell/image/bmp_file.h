// BMP files: the 14-byte file header followed by the
// device-independent block byte for byte, and the reading back of 4-bit
// pictures such as the programs' own bitmaps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/image/dib.h"
#include "shell/platform/surface.h"

namespace shell {

inline constexpr std::size_t kBmpFileHeaderSize = 14;
// Where the rows of a 16-colour picture start in the file: the file header,
// the info header and the colour table.
inline constexpr std::uint32_t kBmpPixelOffset = kBmpFileHeaderSize + kDibRowsOffset;

// "BM", the file size (14 + the block), two reserved zeros, and where the
// rows start: 118 for 16 colours, 1078 for 256.
std::array<std::uint8_t, kBmpFileHeaderSize> BmpFileHeader(const Dib& dib);

// The whole file: the header followed by the block.
std::vector<std::uint8_t> BmpFileBytes(const Dib& dib);

enum class BmpWriteResult { kOk, kOpenFailed, kWriteFailed };

// Creates (or truncates) `path` and writes the header and the block. A short
// write leaves the partial file on disk.
BmpWriteResult WriteBmpFile(const std::string& path, const Dib& dib);

// The picture of an uncompressed 4-bit BMP file with its colour table, or
// nothing when the bytes are not one.
std::optional<platform::Surface> DecodeBmp(std::span<const std::uint8_t> file);

}  // namespace shell
