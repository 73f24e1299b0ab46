// Little-endian numbers read from a byte span, every read checked against
// the end of the span, for the parsers of file formats from outside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace installer {

// True when `length` bytes starting at `offset` lie inside `bytes`.
inline bool InBounds(std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t length) {
  return offset <= bytes.size() && length <= bytes.size() - offset;
}

template <typename T>
std::optional<T> ReadLittleEndian(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  if (!InBounds(bytes, offset, sizeof(T))) return std::nullopt;
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value = static_cast<T>(value | static_cast<T>(static_cast<T>(bytes[offset + i]) << (8 * i)));
  }
  return value;
}

inline std::optional<std::uint16_t> ReadU16(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadLittleEndian<std::uint16_t>(bytes, offset);
}
inline std::optional<std::uint32_t> ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadLittleEndian<std::uint32_t>(bytes, offset);
}
inline std::optional<std::uint64_t> ReadU64(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  return ReadLittleEndian<std::uint64_t>(bytes, offset);
}

}  // namespace installer
