// The little-endian 16- and 32-bit fields of the bitmap and icon formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace shell {

// Writes the low 16 bits of v at `at`, least significant byte first.
inline void PutLe16(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v) {
  out[at] = static_cast<std::uint8_t>(v);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void PutLe32(std::span<std::uint8_t> out, std::size_t at, std::uint32_t v) {
  PutLe16(out, at, v & 0xFFFF);
  PutLe16(out, at + 2, v >> 16);
}

inline std::uint32_t GetLe16(std::span<const std::uint8_t> in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8;
}

inline std::uint32_t GetLe32(std::span<const std::uint8_t> in, std::size_t at) {
  return GetLe16(in, at) | GetLe16(in, at + 2) << 16;
}

}  // namespace shell
