/*
 * Turns a version resource into labelled lines of text: the fixed numbers first, then the
 * language, then a set list of strings. VersionListOfBlock does the work, and FillVersionList
 * gives it the block of a file. The strings are looked up under the first translation, so without
 * a translation they all read "Unknown". `result` is set to 1 only once the full list has been
 * made.
 */
#include "installer/core/version_list.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "installer/core/language_names.h"
#include "installer/core/version_file.h"

namespace installer {
namespace {

constexpr std::size_t kLanguageLineLength = 100;
constexpr char kUnknown[] = "Unknown";

std::string VersionText(std::uint32_t ms, std::uint32_t ls) {
  char text[48];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF);
  return text;
}

// The numbers count from 1, so 1 gives words[0]; 0 and numbers past the last word give "Unknown".
std::string_view Lookup(std::span<const std::string_view> words, std::uint32_t index) {
  return index >= 1 && index <= words.size() ? words[index - 1] : kUnknown;
}

// `label` is shown in the list and `key` is the name the string is queried by. The order of the
// table below is the order of the lines.
struct StringLine {
  std::string_view label;
  std::string_view key;
};

constexpr StringLine kStringLines[] = {
    {"Comments", "Comments"},
    {"Company", "CompanyName"},
    {"Description", "FileDescription"},
    {"File version", "FileVersion"},
    {"Internal name", "InternalName"},
    {"Copyright", "LegalCopyright"},
    {"Trademarks", "LegalTrademarks"},
    {"Original name", "OriginalFilename"},
    {"Private build", "PrivateBuild"},
    {"Product name", "ProductName"},
    {"Product version", "ProductVersion"},
    {"Special build", "SpecialBuild"},
};

}  // namespace

std::string VersionListLine::Text() const {
  // A message line has no label and is shown without the colon and tab.
  if (label.empty()) return value;
  return label + ":\t" + value;
}

std::string FileFlagsText(std::uint32_t flags) {
  constexpr std::string_view kWords[] = {"Debug ", "Pre-release ", "Patched ", "Private ", "Info ", "Special "};
  if (flags == 0) return "No flags";
  std::string text;
  // The position of a word is its bit number, so 0x3 gives "Debug Pre-release ", with the blank
  // that ends each word. Bits beyond the table add nothing.
  for (std::size_t bit = 0; bit < std::size(kWords); ++bit) {
    if (flags & (1u << bit)) text += kWords[bit];
  }
  return text;
}

// The upper and lower 16 bits must match a row together: 0x00040004 is "Windows-32 under
// Windows-NT", while 0x00040001 has no row and gives "Unknown".
std::string OperatingSystemText(std::uint32_t os) {
  struct OsName {
    std::uint16_t high;
    std::uint16_t low;
    std::string_view name;
  };
  constexpr OsName kNames[] = {
      {0, 0, "Unknown"},       {1, 0, "DOS"},           {1, 1, "Windows 3.0 or later under DOS"},
      {1, 4, "Windows-32 under DOS"}, {2, 0, "OS/2-16"}, {2, 2, "OS/2-16 PM-16"},
      {3, 0, "OS/2-32"},       {3, 3, "OS/2-32 PM-32"}, {4, 0, "Windows NT"},
      {4, 4, "Windows-32 under Windows-NT"},
  };
  for (const OsName& entry : kNames) {
    if (entry.high == (os >> 16) && entry.low == (os & 0xFFFF)) return std::string(entry.name);
  }
  return kUnknown;
}

// The subtype counts only for types 3, 4 and 5. For drivers and fonts it selects a word, so type 4
// with subtype 3 gives "Font (TrueType)"; for a virtual device it is shown as a number.
std::string FileTypeText(std::uint32_t type, std::uint32_t subtype) {
  constexpr std::string_view kDrivers[] = {"Printer", "Keyboard", "Language", "Display", "Mouse",
                                           "Network", "System",   "Installable", "Sound", "Communication"};
  constexpr std::string_view kFonts[] = {"Raster", "Vector", "TrueType"};
  const auto with_subtype = [](std::string_view word, std::string_view sub) {
    return std::string(word) + " (" + std::string(sub) + ")";
  };
  switch (type) {
    case 1: return "Application";
    case 2: return "Dynamic-link library";
    case 3: return with_subtype("Device driver", Lookup(kDrivers, subtype));
    case 4: return with_subtype("Font", Lookup(kFonts, subtype));
    case 5: return with_subtype("Virtual device", std::to_string(subtype));
    case 7: return "Static-link library";
    default: return kUnknown;
  }
}

VersionList VersionListOfBlock(std::span<const std::uint8_t> block) {
  VersionList list;
  const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
  // Without the fixed part the list is this one message, returned before `result` is set.
  if (!fixed) {
    list.lines.push_back({"", "Version information is not available."});
    return list;
  }
  list.lines.push_back({"File version", VersionText(fixed->file_version_ms, fixed->file_version_ls)});
  list.lines.push_back({"Product version", VersionText(fixed->product_version_ms, fixed->product_version_ls)});
  list.lines.push_back({"File flags", FileFlagsText(fixed->file_flags)});
  list.lines.push_back({"Operating sys", OperatingSystemText(fixed->file_os)});
  list.lines.push_back({"File type", FileTypeText(fixed->file_type, fixed->file_subtype)});

  const std::vector<Translation> translations = QueryTranslations(block);
  const std::optional<Translation> first =
      translations.empty() ? std::nullopt : std::optional<Translation>(translations.front());
  VersionListLine language{"Language", first ? VerLanguageName(first->language) : kUnknown};
  // The limit is for the line as Text() joins it: "Language" takes 8 and the colon and tab 2,
  // which leaves 90 for the name.
  const std::size_t room = kLanguageLineLength - language.label.size() - 2;
  if (language.value.size() > room) language.value.resize(room);
  list.lines.push_back(language);

  for (const StringLine& line : kStringLines) {
    std::optional<std::string> value = first ? QueryString(block, *first, line.key) : std::nullopt;
    // A string that is missing and one that is empty are shown alike, so the list has the same
    // lines for each block with a fixed part.
    if (!value || value->empty()) value = kUnknown;
    list.lines.push_back({std::string(line.label), *value});
  }
  list.result = 1;
  return list;
}

VersionList FillVersionList(const std::string& path) {
  const FileVersionRead read = ReadFileVersionInfo(path);
  // A file that cannot be read and one without a resource both end here with a default list; the
  // "not available" message appears only for a block that lacks its fixed part.
  if (read.block.empty()) return {};
  return VersionListOfBlock(read.block);
}

}  // namespace installer
