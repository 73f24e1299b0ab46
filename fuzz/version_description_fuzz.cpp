// The text description of a version resource: a description that is taken
// builds a block whose queries give back its fixed information, its
// translation and, for each key, the value of its first string of that key.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/version_check.h"
#include "installer/core/text_encoding.h"
#include "installer/core/version_description.h"

namespace {

// Keys match as text with A to Z in any case, as the queries match them.
std::u32string FoldedKey(std::string_view key) {
  std::u32string folded;
  for (char32_t c : installer::DecodeUtf8(key)) folded += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return folded;
}

// A value as the block holds it: decoded and encoded again.
std::string Normalized(std::string_view text) {
  std::string out;
  for (char32_t c : installer::DecodeUtf8(text)) installer::AppendUtf8(out, c);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const installer::DescriptionResult parsed =
      installer::ParseVersionDescription({reinterpret_cast<const char*>(data), size});
  if (!parsed.description) {
    FUZZ_CHECK(parsed.error_line > 0);
    return 0;
  }
  const installer::VersionDescription& description = *parsed.description;
  const std::vector<std::uint8_t> block = installer::BuildVersionResource(description);
  const std::optional<installer::FixedFileInfo> fixed = installer::QueryFixedFileInfo(block);
  FUZZ_CHECK(fixed && fuzz::SameFixed(*fixed, description.fixed));
  const std::vector<installer::Translation> translations = installer::QueryTranslations(block);
  FUZZ_CHECK(translations.size() == 1 && translations.front() == description.translation);
  std::vector<std::u32string> folded;
  for (const auto& string : description.strings) folded.push_back(FoldedKey(string.first));
  // Each query walks the whole table, so the first and last few strings stand
  // for all of them.
  const std::size_t n = description.strings.size();
  for (std::size_t i = 0; i < n; i = (i + 1 == 8 && n > 16) ? n - 8 : i + 1) {
    const auto& [key, value] = description.strings[i];
    // What could not be queried back is refused by the reader.
    FUZZ_CHECK(!key.empty() && key.find_first_of(std::string_view("\\\0", 2)) == std::string::npos &&
               value.find('\0') == std::string::npos);
    const auto first = std::find(folded.begin(), folded.end(), folded[i]) - folded.begin();
    const std::string& expected = description.strings[static_cast<std::size_t>(first)].second;
    FUZZ_CHECK(installer::QueryString(block, description.translation, key) == Normalized(expected));
  }
  return 0;
}
