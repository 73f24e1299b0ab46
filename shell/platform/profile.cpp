/*
 * Reads and writes settings in INI files kept in a per-user configuration directory. A read loads
 * the whole file, splits it into lines and searches them; a write changes one line or adds new
 * ones, joins the lines again and replaces the file. Lines that are not touched keep their text,
 * so comments and unknown content survive. The text functions work without any file, and the file
 * functions add path lookup, the size limit and defaults on top of them. Nothing is cached, so
 * each call sees the file as it is then.
 */
#include "shell/platform/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUserProfile = "win.ini";
constexpr std::string_view kSystemConfiguration = "system.ini";

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A lone "/" is kept, since removing it would turn the root into an empty path.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeDirectory() {
  // An empty HOME counts as unset. Without a password entry either, the result is empty.
  if (std::string home = EnvironmentValue("HOME"); !home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The search from the end cannot fail here, because a character that is not blank was found
  // above.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Taking the characters as unsigned keeps bytes above 127 in the range tolower accepts. Views of
  // different length are never equal.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

fs::path ResolveFile(std::string_view file) {
  // A bare name belongs to the configuration directory; a name with any slash is used as given, so
  // a relative one depends on the current directory.
  if (file.find('/') == std::string_view::npos) return fs::path(GetWindowsDirectory()) / file;
  return fs::path(file);
}

bool IsSystemConfiguration(const fs::path& path) {
  // Compares the paths as text after folding "." and ".."; symbolic links are not followed.
  return path.lexically_normal() ==
         (fs::path(GetWindowsDirectory()) / kSystemConfiguration).lexically_normal();
}

// LC_ALL overrides LC_CTYPE, which overrides LANG.
std::string LocaleCodePage() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const std::string locale = EnvironmentValue(name);
    // The first variable that is not empty decides alone: with LC_ALL "en_US" and LANG "ja_JP" the
    // answer is "437".
    if (!locale.empty()) return locale.starts_with("ja") ? "932" : "437";
  }
  return "437";
}

// Cuts at a character boundary so that a UTF-8 value stays valid.
std::string CutToBuffer(std::string text, std::size_t buffer_size) {
  // One byte of the buffer is reserved for the terminator of the classic interface, so sizes 0 and
  // 1 both give an empty string.
  const std::size_t limit = buffer_size == 0 ? 0 : buffer_size - 1;
  if (text.size() <= limit) return text;
  // Steps back while the first byte dropped continues a character. "aé" is three bytes; a buffer
  // of 3 leaves a limit of 2, which falls inside "é", so the cut moves to 1 and "a" remains.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}

// The file's bytes; empty when it does not exist, nothing when it exists but
// cannot be read.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    std::error_code error;
    // A failed existence check counts as unreadable, so a writer does not mistake a file it cannot
    // see for a missing one.
    if (fs::exists(path, error) || error) return std::nullopt;
    return std::string();
  }
  std::string text;
  // The last block is usually short: read then reports failure although gcount is above zero, and
  // those bytes must still be appended.
  char buffer[4096];
  while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) text.append(buffer, stream.gcount());
  // Reaching the end sets the fail state as well, so only the bad state marks a real read error.
  if (stream.bad()) return std::nullopt;
  return text;
}

// The lines of a text without their line feeds.
std::vector<std::string> LinesOf(std::string_view text) {
  // A final line feed adds no empty line: "a\nb\n" and "a\nb" both give two lines. Carriage
  // returns stay in the lines.
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  if (!text.starts_with('[')) return std::nullopt;
  // Text after the bracket is ignored. A line with no closing bracket is not a header and leaves
  // the current section in force.
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

// Both views point into the line that was parsed, so an Entry must not outlive it.
struct Entry {
  std::string_view key;
  std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view text = Trim(line);
  const std::size_t equals = text.find('=');
  if (text.starts_with(';') || equals == std::string_view::npos) return std::nullopt;
  // Splits at the first "=", so "a=b=c" has the key "a" and the value "b=c".
  return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

bool IsKeyLine(std::string_view line, std::string_view key) {
  const std::optional<Entry> entry = EntryOf(line);
  return entry && EqualIgnoringCase(entry->key, key);
}

std::optional<std::string> FindValue(const std::vector<std::string>& lines,
                                     std::string_view section, std::string_view key) {
  bool in_section = false;
  for (const std::string& line : lines) {
    if (const std::optional<std::string_view> name = SectionName(line)) {
      // A section that appears twice is searched in both places, and the first matching key wins.
      // SetValue walks the lines in the same way, so it changes the line that a read finds.
      in_section = EqualIgnoringCase(*name, section);
    } else if (in_section && IsKeyLine(line, key)) {
      return std::string(EntryOf(line)->value);
    }
  }
  return std::nullopt;
}

// Replaces the key's line, or adds it after the last line of its section, or
// adds the section at the end. New lines end as the file's first line does,
// so that a file from a DOS system keeps its carriage returns.
void SetValue(std::vector<std::string>& lines, std::string_view section, std::string_view key,
              std::string_view value) {
  const std::string ending = !lines.empty() && lines.front().ends_with('\r') ? "\r" : "";
  std::string key_line = std::string(key) + "=" + std::string(value) + ending;
  bool in_section = false;
  std::optional<std::size_t> section_end;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const std::optional<std::string_view> name = SectionName(lines[i])) {
      in_section = EqualIgnoringCase(*name, section);
      if (in_section) section_end = i + 1;
    } else if (in_section && IsKeyLine(lines[i], key)) {
      lines[i] = std::move(key_line);
      return;
    } else if (in_section && !Trim(lines[i]).empty()) {
      // Blank lines do not move the insertion point. In "[a]", "x=1", "", "[b]" it stays at 2, so
      // a new key of "a" goes above the blank line. Comments do move it.
      section_end = i + 1;
    }
  }
  if (section_end) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*section_end), std::move(key_line));
    return;
  }
  // Sets a new section apart with one blank line, unless the file is empty or already ends in one.
  if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(ending);
  lines.push_back("[" + std::string(section) + "]" + ending);
  lines.push_back(std::move(key_line));
}

// A name or value reads back as written only when the line it goes into
// parses back into it: no line breaks or NUL, no "]" in a section name, no
// "=" in a key, a key that does not look like a comment or a section, and a
// value without the blanks around it that reading trims.
bool ReadsBackAsWritten(std::string_view section, std::string_view key, std::string_view value) {
  auto has_any = [](std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
  };
  // The explicit length is needed: without it the view would stop at the NUL and not include it.
  constexpr std::string_view kBreaks("\r\n\0", 3);
  const std::string_view trimmed_key = Trim(key);
  return !Trim(section).empty() && !trimmed_key.empty() && !has_any(section, kBreaks) && !has_any(section, "]") &&
         !has_any(key, kBreaks) && !has_any(key, "=") && !trimmed_key.starts_with(';') &&
         !trimmed_key.starts_with('[') && !has_any(value, kBreaks) && Trim(value) == value;
}

// Writes a temporary file beside the target and renames it over the target.
bool ReplaceFile(const fs::path& path, const std::string& text) {
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    // After this, commit discards the temporary file and returns false, so the target keeps its
    // old content.
    file.cancelWriting();
  }
  return file.commit();
}

}  // namespace

std::string GetWindowsDirectory() {
  // This override comes first and, unlike XDG_CONFIG_HOME below, is taken even when relative.
  if (std::string directory = EnvironmentValue("MCSUITE_CONFIG_DIR"); !directory.empty()) {
    return WithoutTrailingSlashes(std::move(directory));
  }
  // Relative values are ignored, as the XDG base-directory rules require.
  if (std::string config_home = EnvironmentValue("XDG_CONFIG_HOME"); config_home.starts_with('/')) {
    return WithoutTrailingSlashes(std::move(config_home)) + "/mcsuite";
  }
  return WithoutTrailingSlashes(HomeDirectory()) + "/.config/mcsuite";
}

std::optional<std::string> ProfileTextValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  return FindValue(LinesOf(text), Trim(section), Trim(key));
}

std::optional<std::string> ProfileTextWithValue(std::string_view text, std::string_view section,
                                                std::string_view key, std::string_view value) {
  if (!ReadsBackAsWritten(section, key, value)) return std::nullopt;
  std::vector<std::string> lines = LinesOf(text);
  SetValue(lines, Trim(section), Trim(key), value);
  std::string result;
  // Each line gets a line feed, so a file whose last line had none gains one when written.
  for (const std::string& line : lines) result += line + "\n";
  return result;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view default_value, std::size_t buffer_size,
                                    std::string_view file) {
  const fs::path path = ResolveFile(file);
  std::optional<std::string> value;
  // An unreadable file is treated like a missing key. A key that is present with nothing after "="
  // does give an empty value, not the default.
  if (const std::optional<std::string> text = ReadText(path)) value = ProfileTextValue(*text, section, key);
  // Only when the file gives no code page does the locale supply one, and it then takes precedence
  // over the caller's default.
  if (!value && IsSystemConfiguration(path) && EqualIgnoringCase(Trim(section), "boot.description") &&
      EqualIgnoringCase(Trim(key), "codepage")) {
    value = LocaleCodePage();
  }
  return CutToBuffer(value ? std::move(*value) : std::string(default_value), buffer_size);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file) {
  // Checked before anything touches the disk, so a refused name or value creates no directory.
  if (!ReadsBackAsWritten(section, key, value)) return false;
  const fs::path path = ResolveFile(file);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return false;
  const std::optional<std::string> text = ReadText(path);
  // An existing file that cannot be read must stop the write; going on would replace all its
  // settings with this one.
  if (!text) return false;
  const std::optional<std::string> written = ProfileTextWithValue(*text, section, key, value);
  return written && ReplaceFile(path, *written);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view default_value, std::size_t buffer_size) {
  return GetPrivateProfileString(section, key, default_value, buffer_size, kUserProfile);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  return WritePrivateProfileString(section, key, value, kUserProfile);
}

}  // namespace platform
