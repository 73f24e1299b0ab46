// What the version fuzz targets check of a version resource block: every
// value lies inside the block and texts read as valid UTF-8; and a block
// built from what was queried answers the same queries with the same values.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "installer/core/text_encoding.h"
#include "installer/core/version_resource.h"

namespace fuzz {

inline bool SameFixed(const installer::FixedFileInfo& a, const installer::FixedFileInfo& b) {
  return a.file_version_ms == b.file_version_ms && a.file_version_ls == b.file_version_ls &&
         a.product_version_ms == b.product_version_ms && a.product_version_ls == b.product_version_ls &&
         a.file_flags_mask == b.file_flags_mask && a.file_flags == b.file_flags && a.file_os == b.file_os &&
         a.file_type == b.file_type && a.file_subtype == b.file_subtype && a.file_date_ms == b.file_date_ms &&
         a.file_date_ls == b.file_date_ls;
}

inline void CheckInside(std::span<const std::uint8_t> block, const std::optional<installer::VersionValue>& value) {
  if (!value) return;
  const std::uint8_t* begin = block.data();
  FUZZ_CHECK(value->data.empty() ||
             (value->data.data() >= begin && value->data.data() + value->data.size() <= begin + block.size()));
  if (value->is_text) FUZZ_CHECK(value->data.size() % 2 == 0);
}

// Queries `block` for its fixed information, translations and the string
// `key` of each translation, checks the answers, and rebuilds a block from
// them that must answer alike.
inline void CheckVersionBlock(std::span<const std::uint8_t> block, std::string_view key) {
  for (std::string_view path : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo", "\\\\VARFILEINFO\\\\"})
    CheckInside(block, installer::VerQueryValue(block, path));
  CheckInside(block, installer::VerQueryValue(block, key));
  const std::optional<installer::FixedFileInfo> fixed = installer::QueryFixedFileInfo(block);
  const std::vector<installer::Translation> translations = installer::QueryTranslations(block);
  std::optional<std::string> value;
  for (const installer::Translation& t : translations) {
    const std::optional<std::string> text = installer::QueryString(block, t, key);
    if (text) FUZZ_CHECK(installer::IsValidUtf8(*text));
    if (&t == &translations.front()) value = text;
  }
  if (!fixed || translations.empty()) return;
  installer::VersionDescription description;
  description.fixed = *fixed;
  description.translation = translations.front();
  const bool plain_key = !key.empty() && key.find('\\') == std::string_view::npos && installer::IsValidUtf8(key);
  if (value && plain_key) description.strings.emplace_back(std::string(key), *value);
  const std::vector<std::uint8_t> built = installer::BuildVersionResource(description);
  const std::optional<installer::FixedFileInfo> fixed_again = installer::QueryFixedFileInfo(built);
  FUZZ_CHECK(fixed_again && SameFixed(*fixed_again, *fixed));
  const std::vector<installer::Translation> translations_again = installer::QueryTranslations(built);
  FUZZ_CHECK(translations_again.size() == 1 && translations_again.front() == translations.front());
  if (value && plain_key) FUZZ_CHECK(installer::QueryString(built, translations.front(), key) == value);
}

}  // namespace fuzz
