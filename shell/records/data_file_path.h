// Where the programs and mcsim find their data files, which they open by bare
// name: in the current directory (a program started normally runs in its
// installation directory), else beside the running executable, else in the
// installed data directory.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string_view>

namespace mcshell {

// The directories searched, in order.
using DataDirectories = std::array<std::filesystem::path, 3>;

// The running program's: the current directory ("."), the directory of its
// executable, and the installed data directory.
DataDirectories ProgramDataDirectories();

// The installed data directory (share/mcsuite/) as seen from an executable in
// `executable_directory`, as the installation lays them out: the programs in
// bin/, the suite's helpers in libexec/mcsuite/. Relative to the executable,
// so that an installation under any prefix, or moved as a whole, finds it.
std::filesystem::path InstalledDataDirectory(const std::filesystem::path& executable_directory);

// The file `name` in the first of `directories` that holds it; `name` itself
// (the current directory) when none does, so that a missing file is reported,
// and a new one made, under its bare name.
std::filesystem::path DataFilePath(std::string_view name,
                                   const DataDirectories& directories = ProgramDataDirectories());

// The first of `directories` that holds every one of `names`, for readers that
// take a set of files from one place; "." when none does.
std::filesystem::path DataDirectoryHolding(std::span<const std::string_view> names,
                                           const DataDirectories& directories = ProgramDataDirectories());

}  // namespace mcshell
