// `mcsim depth`: parses its options, runs and writes its outputs.
#pragma once

#include <string_view>
#include <vector>

namespace mcsim {

// The arguments after "depth"; returns the exit status.
int DepthMain(const std::vector<std::string_view>& args);

}  // namespace mcsim
