// `mcsim foil`: parses its options, runs and writes its outputs.
#pragma once

#include <string_view>
#include <vector>

namespace mcsim {

// The arguments after "foil"; returns the exit status.
int FoilMain(const std::vector<std::string_view>& args);

}  // namespace mcsim
