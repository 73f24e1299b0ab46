// Version resources as data: the block layout of a 32-bit version resource
// (root "VS_VERSION_INFO" with the fixed file information, "StringFileInfo"
// string tables and the "VarFileInfo" translation list, texts in UTF-16),
// built from a description and queried by path like the classic library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace installer {

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

struct FixedFileInfo {
  std::uint32_t file_version_ms = 0;
  std::uint32_t file_version_ls = 0;
  std::uint32_t product_version_ms = 0;
  std::uint32_t product_version_ls = 0;
  std::uint32_t file_flags_mask = 0x3F;
  std::uint32_t file_flags = 0;
  std::uint32_t file_os = 0;
  std::uint32_t file_type = 0;
  std::uint32_t file_subtype = 0;
  std::uint32_t file_date_ms = 0;
  std::uint32_t file_date_ls = 0;
};

struct Translation {
  std::uint16_t language = 0;
  std::uint16_t code_page = 0;
  friend bool operator==(const Translation&, const Translation&) = default;
};

struct VersionDescription {
  FixedFileInfo fixed;
  Translation translation;
  std::vector<std::pair<std::string, std::string>> strings;  // key and UTF-8 value, in order
};

// The resource block of `description`, in the layout the queries read.
std::vector<std::uint8_t> BuildVersionResource(const VersionDescription& description);

struct VersionValue {
  std::span<const std::uint8_t> data;  // text values without their terminator
  bool is_text = false;
};

// The value at `sub_block`, a path of keys separated by "\" and matched
// without regard to letter case ("\" is the root and its fixed information).
// nullopt when the path is absent or the block is malformed on the way.
std::optional<VersionValue> VerQueryValue(std::span<const std::uint8_t> block, std::string_view sub_block);

// The fixed information of the root; nullopt when absent, short or unsigned.
std::optional<FixedFileInfo> QueryFixedFileInfo(std::span<const std::uint8_t> block);

// The pairs of "\VarFileInfo\Translation", in order.
std::vector<Translation> QueryTranslations(std::span<const std::uint8_t> block);

// "\StringFileInfo\llllcccc\key" as UTF-8; nullopt when absent.
std::optional<std::string> QueryString(std::span<const std::uint8_t> block, Translation translation,
                                       std::string_view key);

}  // namespace installer
