/*
 * Finds data files by trying a list of directories in order. ProgramDataDirectories builds the
 * list from the running executable's path; DataFilePath and DataDirectoryHolding walk it and ask
 * Holds about each entry.
 */
#include "shell/records/data_file_path.h"

#include <system_error>

namespace mcshell {
namespace {

namespace fs = std::filesystem;

bool Holds(const fs::path& directory, std::string_view name) {
  std::error_code error;
  // An empty directory would turn the joined path into the bare name, hence the test. With the
  // error code, a failed status query counts as not held instead of throwing.
  return !directory.empty() && fs::is_regular_file(directory / name, error);
}

// Whether the last components of `path` are those of `tail`.
bool EndsWith(const fs::path& path, const fs::path& tail) {
  // Whole components are compared from the end, so /opt/mcsuite does not match a tail of
  // libexec/mcsuite.
  auto p = path.end(), t = tail.end();
  while (t != tail.begin()) {
    if (p == path.begin() || *--p != *--t) return false;
  }
  return true;
}

}  // namespace

fs::path InstalledDataDirectory(const fs::path& executable_directory) {
  const fs::path relative = EndsWith(executable_directory, MC_HELPER_DIRECTORY) ? MC_INSTALLED_DATA_FROM_HELPER
                                                                                 : MC_INSTALLED_DATA_FROM_PROGRAM;
  return (executable_directory / relative).lexically_normal();
}

DataDirectories ProgramDataDirectories() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  // The two empty entries are passed over by Holds, which leaves the current directory.
  if (error) return {".", {}, {}};
  const fs::path beside = executable.parent_path();
  return {".", beside, InstalledDataDirectory(beside)};
}

fs::path DataFilePath(std::string_view name, const DataDirectories& directories) {
  for (const fs::path& directory : directories)
    if (Holds(directory, name)) return (directory / name).lexically_normal();
  return fs::path(name);
}

fs::path DataDirectoryHolding(std::span<const std::string_view> names, const DataDirectories& directories) {
  for (const fs::path& directory : directories) {
    bool holds_all = true;
    for (const std::string_view name : names) holds_all = holds_all && Holds(directory, name);
    if (holds_all) return directory;
  }
  return ".";
}

}  // namespace mcshell
