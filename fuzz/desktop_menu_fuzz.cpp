// The desktop-menu writer, its files kept in memory: a group or item that is
// taken is written as entries that read back, under the desktop-entry rules,
// as the title, program and directory given; what is refused writes nothing;
// every file lies in the menu directories under a name of the suite.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "installer/core/desktop_menu.h"
#include "installer/core/install_dirs.h"

namespace {

using Files = std::map<std::string, std::string>;

// The value of `key` in a desktop entry, blanks after "=" skipped and the
// escapes of string values undone; nullopt when the key is absent or appears
// twice.
std::optional<std::string> EntryValue(std::string_view entry, std::string_view key) {
  std::optional<std::string> found;
  while (!entry.empty()) {
    const std::size_t end = std::min(entry.find('\n'), entry.size());
    const std::string_view line = entry.substr(0, end);
    entry.remove_prefix(std::min(end + 1, entry.size()));
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') continue;
    if (found) return std::nullopt;
    std::string value;
    std::size_t start = key.size() + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    for (std::size_t i = start; i < line.size(); ++i) {
      if (line[i] != '\\' || i + 1 == line.size()) {
        value += line[i];
        continue;
      }
      const char next = line[++i];
      value += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    found = value;
  }
  return found;
}

// The arguments of an Exec value: split at blanks outside double quotes,
// with the escapes inside quotes undone and "%%" read as "%".
std::optional<std::vector<std::string>> ExecArguments(std::string_view exec) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (exec[i] == '"') {
      for (++i;; ++i) {
        if (i == exec.size()) return std::nullopt;
        if (exec[i] == '"') break;
        if (exec[i] == '\\') {
          if (++i == exec.size() || std::string_view("\"`$\\").find(exec[i]) == std::string_view::npos) {
            return std::nullopt;
          }
        }
        argument += exec[i];
      }
      ++i;
      if (i < exec.size() && exec[i] != ' ') return std::nullopt;
    } else {
      while (i < exec.size() && exec[i] != ' ') {
        if (std::string_view("\t\n\"'\\><~|&;$*?#()`").find(exec[i]) != std::string_view::npos) return std::nullopt;
        argument += exec[i++];
      }
    }
    std::string unescaped;
    for (std::size_t j = 0; j < argument.size(); ++j) {
      if (argument[j] == '%') {
        if (j + 1 == argument.size() || argument[j + 1] != '%') return std::nullopt;  // a field code
        ++j;
      }
      unescaped += argument[j];
    }
    arguments.push_back(unescaped);
  }
  return arguments;
}

std::string Directory(std::string_view path) {
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool IsSuiteFile(const std::string& path, const std::string& under) {
  if (path.compare(0, under.size(), under) != 0) return false;
  const std::string_view name = std::string_view(path).substr(under.size());
  if (name.substr(0, 8) != "mcsuite-") return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  return name.find("..") == std::string_view::npos;
}

const std::string* FileEndingIn(const Files& files, std::string_view suffix) {
  for (const auto& [path, content] : files)
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return &content;
  return nullptr;
}

}  // namespace

// The fields, separated by \x01: group title, group file, program path, item
// text, and a command text executed last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool environment = [] {
    ::setenv("XDG_DATA_HOME", "/menu/data", 1);
    ::setenv("XDG_CONFIG_HOME", "/menu/config", 1);
    return true;
  }();
  (void)environment;
  const std::vector<std::string_view> fields = fuzz::Fields({reinterpret_cast<const char*>(data), size}, 5);
  const std::string_view title = fields[0], group_file = fields[1], program = fields[2], item_text = fields[3];

  Files files;
  installer::DesktopMenu menu([&](const std::string& path, const std::string& content) {
    files[path] = content;
    return true;
  });
  const std::string data_home = installer::DataHome() + "/", config_home = installer::ConfigHome() + "/";

  if (menu.CreateGroup(title, group_file) == 1) {
    FUZZ_CHECK(files.size() == 2);
    const std::string* directory = FileEndingIn(files, ".directory");
    FUZZ_CHECK(directory && EntryValue(*directory, "Name") == std::string(title));
  } else {
    FUZZ_CHECK(files.empty());
  }

  const std::size_t before = files.size();
  const bool grouped = !menu.group_id().empty();
  if (menu.AddItem(program, item_text) == 1) {
    FUZZ_CHECK(grouped && files.size() == before + 1);
    const std::string* entry = FileEndingIn(files, ".desktop");
    FUZZ_CHECK(entry != nullptr);
    const std::string program_name(program.substr(program.rfind('/') + 1));
    FUZZ_CHECK(EntryValue(*entry, "Name") == (item_text.empty() ? program_name : std::string(item_text)));
    const std::optional<std::string> exec = EntryValue(*entry, "Exec");
    FUZZ_CHECK(exec.has_value());
    const std::optional<std::vector<std::string>> arguments = ExecArguments(*exec);
    FUZZ_CHECK(arguments && arguments->size() == 1 && arguments->front() == program);
    const std::optional<std::string> directory = EntryValue(*entry, "Path");
    FUZZ_CHECK(directory && Directory(*directory) == Directory(program.substr(0, program.rfind('/') + 1)));
  } else {
    FUZZ_CHECK(files.size() == before);
  }

  const Files kept = files;
  if (menu.Execute(fields[4]) == 0) FUZZ_CHECK(files == kept);
  for (const auto& [path, content] : files) {
    FUZZ_CHECK(IsSuiteFile(path, data_home + "desktop-directories/") ||
               IsSuiteFile(path, config_home + "menus/applications-merged/") ||
               IsSuiteFile(path, data_home + "applications/"));
  }
  return 0;
}
