// The installation script reader: every script is read or refused; what is
// read keeps within the record's limits, and no path it names, joined to its
// root as the installer joins it, leaves that root. A refused script leaves
// nothing of a script read before it, and is refused whatever follows the
// refusing line.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "installer/core/install_script.h"
#include "installer/core/script_paths.h"
#include "installer/core/text_encoding.h"

namespace {

using installer::InstallScript;
using installer::ScriptResult;

constexpr std::string_view kRoot = "/disk/root";

// True when root joined with `path` and then `name` (when given) names the
// root or a file below it once "." and ".." are resolved.
bool StaysBelowRoot(std::string_view path, std::string_view name = {}) {
  std::string joined = installer::JoinScriptPath(kRoot, path);
  if (!name.empty()) joined += "/" + std::string(name);
  const std::filesystem::path normal = std::filesystem::path(joined).lexically_normal();
  const std::filesystem::path relative = normal.lexically_relative(std::string(kRoot));
  return !relative.empty() && *relative.begin() != ".." && !installer::HasControlCharacter(joined);
}

void CheckRead(const InstallScript& script) {
  FUZZ_CHECK(script.app_name.size() <= installer::kAppNameLength);
  FUZZ_CHECK(script.default_dir.size() <= installer::kDefaultDirLength);
  FUZZ_CHECK(script.group_file.size() <= installer::kGroupFileLength);
  FUZZ_CHECK(script.group_name.size() <= installer::kGroupNameLength);
  FUZZ_CHECK(!installer::HasControlCharacter(script.default_dir) &&
             !installer::HasControlCharacter(script.group_file));
  FUZZ_CHECK(script.disks.size() <= installer::kMaxDisks);
  FUZZ_CHECK(script.source_dirs.size() <= installer::kMaxDirs && script.dest_dirs.size() <= installer::kMaxDirs);
  FUZZ_CHECK(script.files.size() <= installer::kMaxFiles);
  FUZZ_CHECK(script.group_items.size() <= installer::kMaxGroupItems);
  for (const auto* dirs : {&script.source_dirs, &script.dest_dirs})
    for (const installer::DirEntry& dir : *dirs)
      FUZZ_CHECK(dir.path.size() <= installer::kDirPathLength && StaysBelowRoot(dir.path));
  for (std::size_t i = 0; i < script.files.size(); ++i) {
    const std::optional<installer::FileParts> parts = installer::GetFileParts(script, i);
    FUZZ_CHECK(parts.has_value());
    FUZZ_CHECK(parts->title.size() <= installer::kFileTitleLength);
    FUZZ_CHECK(StaysBelowRoot(parts->source_path, parts->source_name));
    FUZZ_CHECK(StaysBelowRoot(parts->dest_path, parts->dest_name));
    // The name alone must be a file of that directory, not the directory itself.
    FUZZ_CHECK(installer::IsPlainFileName(parts->source_name) && installer::IsPlainFileName(parts->dest_name));
    FUZZ_CHECK(script.files[i].installed_dir.empty());
  }
  for (const installer::GroupItemEntry& item : script.group_items) {
    FUZZ_CHECK(item.file_name.size() <= installer::kFileNameLength);
    FUZZ_CHECK(item.item_text.size() <= installer::kItemTextLength);
    FUZZ_CHECK(!installer::HasControlCharacter(item.file_name));
  }
}

// The text up to the end of line `line` (1-based), lines ending as the reader ends them.
std::string_view UpToLine(std::string_view text, int line) {
  std::size_t at = 0;
  for (int n = 0; n < line && at < text.size(); ++n) {
    const std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) return text;
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return text.substr(0, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes at most its buffer's worth, as from the file.
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, installer::kScriptBufferSize));
  InstallScript script;
  const installer::ScriptReadResult result = installer::ParseInstallScript(text, script);
  FUZZ_CHECK(result.code == ScriptResult::kRead || result.code == ScriptResult::kBadScript);
  if (result.code == ScriptResult::kRead) {
    FUZZ_CHECK(result.line == 0);
    CheckRead(script);
    return 0;
  }
  FUZZ_CHECK(result.line >= 0);
  // Nothing of an earlier script survives a refusal.
  InstallScript reused;
  reused.app_name = "earlier";
  reused.disks.push_back({1, "earlier"});
  reused.files.push_back({});
  const installer::ScriptReadResult again = installer::ParseInstallScript(text, reused);
  FUZZ_CHECK(again.code == result.code && again.line == result.line);
  FUZZ_CHECK(reused.app_name == script.app_name && reused.disks.size() == script.disks.size() &&
             reused.files.size() == script.files.size());
  // The refusal depends on nothing after the refusing line (a script cut
  // short is refused for having no end, at its last line).
  if (result.line > 0) {
    InstallScript cut;
    const installer::ScriptReadResult shorter = installer::ParseInstallScript(UpToLine(text, result.line), cut);
    FUZZ_CHECK(shorter.code == ScriptResult::kBadScript);
  }
  return 0;
}
