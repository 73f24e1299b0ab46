/*
 * Turns the text of an installation script into an InstallScript record and answers lookups on it.
 * ReadInstallScript loads one buffer of the file and hands it to ParseInstallScript, which runs a
 * ScriptParser over the text. The parser goes line by line: a section header sets the current
 * section, and later lines go to that section's handler, which checks an entry before storing it.
 * Success comes only at "[End]", once GetFileParts has resolved the numbers of the file entries,
 * so "[Files]" may stand before the sections it refers to.
 */
#include "installer/core/install_script.h"

#include <fstream>
#include <new>

#include "installer/core/script_paths.h"
#include "installer/core/text_encoding.h"

namespace installer {
namespace {

enum class Section { kNone, kApp, kDisks, kSrcDirs, kDstDirs, kFiles, kPmInfo };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips spaces and tabs only. The result is a view into the same buffer, so it lives no longer
// than the script text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, independent of the locale; bytes of the Windows character set above
// 127 must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool StartsWithYes(std::string_view text) { return !text.empty() && (text[0] == 'Y' || text[0] == 'y'); }

// The decimal digits at the start of `field`; nothing else is skipped. A field
// without leading digits reads 0; a value above 65535 is refused.
std::optional<std::uint16_t> LeadingNumber(std::string_view field) {
  std::uint32_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    // Checking after each digit keeps the sum far from overflowing 32 bits: at most 65535 * 10 + 9
    // is reached. "70000" is refused at its fifth digit, while "12=A" stops at "=" and gives 12.
    if (value > 0xFFFF) return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

// Splits `text` at the first `separator`: the part before it goes to `head`,
// the part after it remains in `text`. False when there is no separator.
bool CutAt(std::string_view& text, char separator, std::string_view& head) {
  const std::size_t at = text.find(separator);
  // Without a separator both views stay as they were.
  if (at == std::string_view::npos) return false;
  head = text.substr(0, at);
  text.remove_prefix(at + 1);
  return true;
}

// Skips to just after the next `separator` of `text`. False when there is none.
bool SkipPast(std::string_view& text, char separator) {
  std::string_view ignored;
  return CutAt(text, separator, ignored);
}

bool FitsField(std::string_view value, std::size_t length) { return value.size() <= length; }

// Serves for one text: Parse does not reset the current section, so a second call would start in
// the section where the first one ended.
class ScriptParser {
 public:
  explicit ScriptParser(InstallScript& script) : script_(script) {}

  ScriptReadResult Parse(std::string_view text) {
    int line_number = 0;
    while (!text.empty()) {
      ++line_number;
      const std::string_view raw = NextLine(text);
      // The length is taken before trimming, so blanks at either end count, and comment lines are
      // held to the limit too.
      if (raw.size() > kMaxLineLength) return Refused(line_number);
      const std::string_view line = Trim(raw);
      if (!line.empty() && line.front() == '[') {
        if (EqualsNoCase(line, "[End]")) return CheckReferences(line_number);
        // The whole trimmed line must equal a header, so "[Files] x" is refused. Selecting a
        // section again is allowed and appends to its list.
        if (!SelectSection(line)) return Refused(line_number);
        continue;
      }
      if (line.empty() || line.front() == ';') continue;
      if (!HandleEntry(line)) return Refused(line_number);
    }
    // The text ran out before "[End]". The line reported is the last one read, or 0 for empty
    // text.
    return Refused(line_number);
  }

 private:
  static std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      const std::string_view line = text;
      text = {};
      return line;
    }
    const std::string_view line = text.substr(0, end);
    // CR LF must be consumed as one line end; taken singly, it would add an empty line and shift
    // the reported line numbers. "a", CR LF, CR LF, "b" gives three lines, the second empty.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
    return line;
  }

  static ScriptReadResult Refused(int line_number) { return {ScriptResult::kBadScript, line_number}; }

  bool SelectSection(std::string_view header) {
    struct Header {
      std::string_view text;
      Section section;
    };
    constexpr Header kHeaders[] = {
        {"[App]", Section::kApp},         {"[Disks]", Section::kDisks}, {"[SrcDirs]", Section::kSrcDirs},
        {"[DstDirs]", Section::kDstDirs}, {"[Files]", Section::kFiles}, {"[PM Info]", Section::kPmInfo},
    };
    for (const Header& h : kHeaders) {
      if (EqualsNoCase(header, h.text)) {
        section_ = h.section;
        return true;
      }
    }
    return false;
  }

  bool HandleEntry(std::string_view line) {
    switch (section_) {
      // Text before the first header is ignored, whatever it holds.
      case Section::kNone: return true;
      case Section::kApp: return HandleApp(line);
      case Section::kDisks: return HandleDisk(line);
      case Section::kSrcDirs: return HandleDir(line, script_.source_dirs);
      case Section::kDstDirs: return HandleDir(line, script_.dest_dirs);
      case Section::kFiles: return HandleFile(line);
      case Section::kPmInfo: return HandleGroupItem(line);
    }
    return false;
  }

  // Lines without "=" and unknown keys are accepted and ignored, and a repeated key overwrites the
  // earlier value. The key is compared untrimmed, so "AppName =X" counts as unknown.
  bool HandleApp(std::string_view line) {
    std::string_view value = line;
    std::string_view key;
    if (!CutAt(value, '=', key)) return true;
    if (EqualsNoCase(key, "AppName")) return SetText(script_.app_name, value, kAppNameLength);
    if (EqualsNoCase(key, "DefDir")) {
      return !HasControlCharacter(value) && SetText(script_.default_dir, value, kDefaultDirLength);
    }
    if (EqualsNoCase(key, "SpaceNeeded")) {
      const std::optional<std::uint16_t> number = LeadingNumber(value);
      if (!number) return false;
      script_.space_needed_k = *number;
      return true;
    }
    if (EqualsNoCase(key, "DefPMGroup")) {
      // Only the first comma separates: "MAIN.GRP, Tools, Extra" gives the file "MAIN.GRP" and the
      // group name "Tools, Extra".
      std::string_view file;
      if (!CutAt(value, ',', file)) return false;
      return !HasControlCharacter(file) && SetText(script_.group_file, Trim(file), kGroupFileLength) &&
             SetText(script_.group_name, Trim(value), kGroupNameLength);
    }
    if (EqualsNoCase(key, "ShowSubDirCreateStats")) script_.show_dir_progress = StartsWithYes(value);
    return true;
  }

  bool HandleDisk(std::string_view line) {
    std::string_view label = line;
    std::string_view number_text;
    if (!CutAt(label, '=', number_text) || script_.disks.size() == kMaxDisks) return false;
    // Reading from the start of the line works because the digits end at "=" at the latest.
    // "2=Setup" gives number 2 and label "Setup"; "=Setup" gives number 0. Duplicate numbers are
    // stored, but lookups find the first.
    const std::optional<std::uint16_t> number = LeadingNumber(line);
    if (!number || !FitsField(label, kDiskLabelLength)) return false;
    script_.disks.push_back({*number, std::string(label)});
    return true;
  }

  // Fills either directory list, each with its own limit. The path is everything after the first
  // "=", blanks included.
  static bool HandleDir(std::string_view line, std::vector<DirEntry>& dirs) {
    std::string_view path = line;
    std::string_view number_text;
    if (!CutAt(path, '=', number_text) || dirs.size() == kMaxDirs) return false;
    const std::optional<std::uint16_t> number = LeadingNumber(line);
    if (!number || !FitsField(path, kDirPathLength) || !PathStaysInRoot(path)) return false;
    dirs.push_back({*number, std::string(path)});
    return true;
  }

  // Consumes the line from left to right, so each number must be read before SkipPast drops it.
  // "Readme, 1 - 2 : A.TXT, 3 : B.TXT, Y" gives title "Readme", disk 1, source directory 2 with
  // "A.TXT", destination directory 3 with "B.TXT", and shared set.
  bool HandleFile(std::string_view line) {
    if (script_.files.size() == kMaxFiles) return false;
    std::string_view rest = line;
    std::string_view title, source_name, dest_name;
    if (!CutAt(rest, ',', title)) return false;
    const std::optional<std::uint16_t> disk = LeadingNumber(Trim(rest));
    if (!SkipPast(rest, '-')) return false;
    const std::optional<std::uint16_t> source_dir = LeadingNumber(Trim(rest));
    if (!SkipPast(rest, ':')) return false;
    rest = Trim(rest);
    if (!CutAt(rest, ',', source_name)) return false;
    const std::optional<std::uint16_t> dest_dir = LeadingNumber(Trim(rest));
    if (!SkipPast(rest, ':')) return false;
    rest = Trim(rest);
    if (!CutAt(rest, ',', dest_name)) return false;
    // An empty optional means a number above 65535. A field without digits has read as 0 and
    // passes here, but then needs an entry numbered 0 at "[End]".
    if (!disk || !source_dir || !dest_dir) return false;
    if (!FitsField(title, kFileTitleLength) || !FitsField(source_name, kFileNameLength) ||
        !FitsField(dest_name, kFileNameLength)) {
      return false;
    }
    if (!IsPlainFileName(source_name) || !IsPlainFileName(dest_name)) return false;
    FileEntry entry;
    entry.title = title;
    entry.disk = *disk;
    entry.source_dir = *source_dir;
    entry.source_name = source_name;
    entry.dest_dir = *dest_dir;
    entry.dest_name = dest_name;
    // The comma before this field is required, but the field may be empty; whatever does not begin
    // with Y or y means not shared.
    entry.shared = StartsWithYes(Trim(rest));
    script_.files.push_back(std::move(entry));
    return true;
  }

  bool HandleGroupItem(std::string_view line) {
    std::string_view item_text = line;
    std::string_view file_name;
    if (!CutAt(item_text, ',', file_name) || script_.group_items.size() == kMaxGroupItems) return false;
    item_text = Trim(item_text);
    if (!FitsField(file_name, kFileNameLength) || !FitsField(item_text, kItemTextLength) ||
        HasControlCharacter(file_name)) {
      return false;
    }
    script_.group_items.push_back({std::string(file_name), std::string(item_text)});
    return true;
  }

  // Copies the value, so the record does not depend on the script buffer. A value that is too long
  // leaves the field unchanged.
  static bool SetText(std::string& field, std::string_view value, std::size_t length) {
    if (!FitsField(value, length)) return false;
    field = value;
    return true;
  }

  // Every file entry must name a disk and two directories of the script.
  ScriptReadResult CheckReferences(int end_line) const {
    for (std::size_t i = 0; i < script_.files.size(); ++i) {
      // Entries do not keep their line numbers, so the refusal carries the line of "[End]" rather
      // than that of the file entry.
      if (!GetFileParts(script_, i)) return Refused(end_line);
    }
    return {ScriptResult::kRead, 0};
  }

  InstallScript& script_;
  Section section_ = Section::kNone;
};

// The pointer leads into the vector itself, so adding or removing entries can invalidate it.
template <typename Entry>
const Entry* FindNumber(const std::vector<Entry>& entries, std::uint16_t number) {
  for (const Entry& entry : entries) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

}  // namespace

ScriptReadResult ParseInstallScript(std::string_view text, InstallScript& script) {
  script = InstallScript{};
  return ScriptParser(script).Parse(text);
}

ScriptReadResult ReadInstallScript(const std::string& path, InstallScript& script) {
  // Reset here as well, so that the returns before parsing leave an empty record instead of an
  // earlier script.
  script = InstallScript{};
  std::string buffer;
  try {
    buffer.resize(kScriptBufferSize);
  } catch (const std::bad_alloc&) {
    return {ScriptResult::kNoBuffer, 0};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return {ScriptResult::kCannotOpen, 0};
  file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  // A file shorter than the buffer sets the end and fail flags, which is the normal case, so only
  // bad() counts as a read error.
  if (file.bad()) return {ScriptResult::kCannotOpen, 0};
  // Cuts off the unused zero bytes, which would otherwise be parsed as script text.
  buffer.resize(static_cast<std::size_t>(file.gcount()));
  return ParseInstallScript(buffer, script);
}

const DiskEntry* FindDisk(const InstallScript& script, std::uint16_t number) {
  return FindNumber(script.disks, number);
}

const DirEntry* FindSourceDir(const InstallScript& script, std::uint16_t number) {
  return FindNumber(script.source_dirs, number);
}

const DirEntry* FindDestDir(const InstallScript& script, std::uint16_t number) {
  return FindNumber(script.dest_dirs, number);
}

std::optional<FileParts> GetFileParts(const InstallScript& script, std::size_t index) {
  if (index >= script.files.size()) return std::nullopt;
  const FileEntry& file = script.files[index];
  const DiskEntry* disk = FindDisk(script, file.disk);
  const DirEntry* source = FindSourceDir(script, file.source_dir);
  const DirEntry* dest = FindDestDir(script, file.dest_dir);
  if (!disk || !source || !dest) return std::nullopt;
  // Initialized by position: the order must follow the members of FileParts, and swapping two of
  // the strings would still compile.
  return FileParts{disk->label, source->path,      dest->path,     file.title,
                   file.source_name, file.dest_name, file.shared};
}

}  // namespace installer
