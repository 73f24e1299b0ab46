// The installation script "INSTALL.INF": the record the reader fills, the
// reader itself and the lookups the installer performs on the record.
//
// The reader never reads or writes outside its buffers. Besides an unknown
// section header it refuses (result kBadScript) a script that:
//  - has no "[End]" line within its first 20480 bytes (a longer or cut script
//    is taken as incomplete rather than installed in part),
//  - has a line longer than 99 characters, a value longer than its field,
//    a number above 65535, or more entries than a list holds,
//  - has a malformed entry: a "[Files]" line without all its separators, a
//    "[Disks]", "[SrcDirs]" or "[DstDirs]" line without "=", a "[PM Info]"
//    line or "DefPMGroup" value without a comma,
//  - names a directory path that leaves its root (empty, absolute, drive
//    prefix, "..") or a file name that is not a plain name,
//  - has a NUL or control character in a path or file name (directories,
//    DefDir, file names, the group file, the [PM Info] file names),
//  - has a file entry whose disk or directory number matches no entry.
// Lines end at CR LF, a bare LF or a bare CR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

inline constexpr std::size_t kScriptBufferSize = 20480;
inline constexpr std::size_t kMaxLineLength = 99;

inline constexpr std::size_t kAppNameLength = 39;
inline constexpr std::size_t kDefaultDirLength = 65;
inline constexpr std::size_t kGroupFileLength = 13;
inline constexpr std::size_t kGroupNameLength = 29;
inline constexpr std::size_t kDiskLabelLength = 49;
inline constexpr std::size_t kDirPathLength = 79;
inline constexpr std::size_t kFileTitleLength = 29;
inline constexpr std::size_t kFileNameLength = 13;
inline constexpr std::size_t kInstalledDirLength = 79;
inline constexpr std::size_t kItemTextLength = 49;

inline constexpr std::size_t kMaxDisks = 15;
inline constexpr std::size_t kMaxDirs = 25;
inline constexpr std::size_t kMaxFiles = 250;
inline constexpr std::size_t kMaxGroupItems = 20;

struct DiskEntry {
  std::uint16_t number = 0;
  std::string label;
};

struct DirEntry {
  std::uint16_t number = 0;
  std::string path;  // "." is the root itself
};

struct FileEntry {
  std::string title;
  std::uint16_t disk = 0;
  std::uint16_t source_dir = 0;
  std::string source_name;
  std::uint16_t dest_dir = 0;
  std::string dest_name;
  bool shared = false;
  std::string installed_dir;  // set by the file installation step
};

struct GroupItemEntry {
  std::string file_name;
  std::string item_text;
};

// Texts are the script's own bytes (Windows character set; ScriptTextToUtf8 in text_encoding.h).
struct InstallScript {
  std::string app_name;
  std::string default_dir;
  std::uint16_t space_needed_k = 0;
  std::string group_file;
  std::string group_name;
  bool show_dir_progress = false;
  std::vector<DiskEntry> disks;
  std::vector<DirEntry> source_dirs;
  std::vector<DirEntry> dest_dirs;
  std::vector<FileEntry> files;
  std::vector<GroupItemEntry> group_items;
};

enum class ScriptResult {
  kRead = 0,
  kNoBuffer = 1,
  kCannotOpen = 2,
  kBadScript = 3,
};

struct ScriptReadResult {
  ScriptResult code = ScriptResult::kRead;
  int line = 0;  // 1-based line that refused the script; 0 when none did
};

// Parses script text. `script` is reset first; on a refusal it holds what was
// read up to the refusing line.
ScriptReadResult ParseInstallScript(std::string_view text, InstallScript& script);

// Reads at most kScriptBufferSize bytes of the file at `path` and parses them.
ScriptReadResult ReadInstallScript(const std::string& path, InstallScript& script);

// The first entry in script order with this number, or nullptr.
const DiskEntry* FindDisk(const InstallScript& script, std::uint16_t number);
const DirEntry* FindSourceDir(const InstallScript& script, std::uint16_t number);
const DirEntry* FindDestDir(const InstallScript& script, std::uint16_t number);

struct FileParts {
  std::string disk_label;
  std::string source_path;
  std::string dest_path;
  std::string title;
  std::string source_name;
  std::string dest_name;
  bool shared = false;
};

// The parts of files[index] with its three numbers resolved; nullopt when the
// index or a number has no entry.
std::optional<FileParts> GetFileParts(const InstallScript& script, std::size_t index);

}  // namespace installer
