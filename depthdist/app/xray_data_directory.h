// Where DEPTHMC reads its X-ray data files from.
#pragma once

#include <filesystem>

namespace depthmc {

// The first of the program's data directories holding all nine files; "."
// (the current directory) when none does, so that the missing one is named.
std::filesystem::path XrayDataDirectory();

}  // namespace depthmc
