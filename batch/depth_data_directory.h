// Where `mcsim depth` finds the X-ray data files: as the programs do, in the
// current directory and then beside the executable; in a build tree, in the
// repository's data/ two levels above it.
#pragma once

#include <filesystem>
#include <string_view>

namespace mcsim {

// The directory given by --data, or else the first of the current directory,
// the executable's directory and its ../../data that holds all nine X-ray
// data files; the current directory when none does, so that the missing
// file is reported there.
std::filesystem::path DepthDataDirectory(std::string_view option);

}  // namespace mcsim
