/*
 * Turns the text description into a VersionDescription in one pass over its lines. A header line
 * selects the section, and a key=value line goes to the setter of that section or is appended to
 * the strings. The first line that is not accepted ends the parse with its number. At the end the
 * resource is built once just to measure it, since the size limit applies to the whole and not to
 * a line.
 */
#include "installer/core/version_description.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace installer {
namespace {

enum class Section { kNone, kFixed, kTranslation, kStrings };

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The whole text must be a number: from_chars takes no sign for an unsigned type and no "0x", so
// "0x1F" is cut to "1F" and read in base 16 as 31. An empty text, trailing characters or a value
// over 32 bits give nullopt.
std::optional<std::uint32_t> Number(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "a.b.c.d" as the two words of a fixed version.
bool Version(std::string_view text, std::uint32_t& ms, std::uint32_t& ls) {
  std::uint32_t parts[4];
  for (int i = 0; i < 4; ++i) {
    // The fourth part takes all the text that is left, so a fifth number is refused: "1.2.0.0.5"
    // leaves "0.5", which Number rejects.
    const std::size_t dot = i < 3 ? text.find('.') : text.size();
    if (dot == std::string_view::npos) return false;
    const std::optional<std::uint32_t> part = Number(text.substr(0, dot));
    if (!part || *part > 0xFFFF) return false;
    parts[i] = *part;
    // After the fourth part, dot + 1 would lie past the end of the text, hence the min.
    text.remove_prefix(std::min(dot + 1, text.size()));
  }
  ms = (parts[0] << 16) | parts[1];
  ls = (parts[2] << 16) | parts[3];
  return true;
}

bool SetFixed(FixedFileInfo& fixed, std::string_view key, std::string_view value) {
  if (key == "FileVersion") return Version(value, fixed.file_version_ms, fixed.file_version_ls);
  if (key == "ProductVersion") return Version(value, fixed.product_version_ms, fixed.product_version_ls);
  std::uint32_t* field = key == "FileFlags"     ? &fixed.file_flags
                         : key == "FileOS"      ? &fixed.file_os
                         : key == "FileType"    ? &fixed.file_type
                         : key == "FileSubtype" ? &fixed.file_subtype
                                                : nullptr;
  const std::optional<std::uint32_t> number = Number(value);
  if (!field || !number) return false;
  *field = *number;
  return true;
}

bool SetTranslation(Translation& translation, std::string_view key, std::string_view value) {
  const std::optional<std::uint32_t> number = Number(value);
  if (!number || *number > 0xFFFF) return false;
  if (key == "Language") {
    translation.language = static_cast<std::uint16_t>(*number);
  } else if (key == "CodePage") {
    translation.code_page = static_cast<std::uint16_t>(*number);
  } else {
    return false;
  }
  return true;
}

}  // namespace

DescriptionResult ParseVersionDescription(std::string_view text) {
  VersionDescription description;
  Section section = Section::kNone;
  int line_number = 0;
  int last_string_line = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline takes the whole rest, which also ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line == "[Fixed]" || line == "[Translation]" || line == "[Strings]") {
      // A section may be opened again: its numbers then overwrite the earlier ones, while strings
      // go on being appended.
      section = line == "[Fixed]" ? Section::kFixed : line == "[Translation]" ? Section::kTranslation : Section::kStrings;
      continue;
    }
    // Only the first "=" divides the line, so a value may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {std::nullopt, line_number};
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    bool ok = false;
    switch (section) {
      // A key before the first header belongs nowhere and is an error, as `ok` stays false.
      case Section::kNone: break;
      case Section::kFixed: ok = SetFixed(description.fixed, key, value); break;
      case Section::kTranslation: ok = SetTranslation(description.translation, key, value); break;
      case Section::kStrings:
        // A key holding "\\" could never be queried, a NUL would end the text early.
        ok = !key.empty() && key.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
             value.find('\0') == std::string_view::npos;
        description.strings.emplace_back(key, value);
        last_string_line = line_number;
        break;
    }
    if (!ok) return {std::nullopt, line_number};
  }
  // Node lengths are 16-bit: a larger resource could not be read back.
  if (BuildVersionResource(description).size() > 0xFFFF) return {std::nullopt, last_string_line};
  return {description, 0};
}

}  // namespace installer
