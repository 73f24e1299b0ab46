// `mcsim layer`: parses its options, runs and writes its outputs.
#pragma once

#include <string_view>
#include <vector>

namespace mcsim {

// The arguments after "layer"; returns the exit status.
int LayerMain(const std::vector<std::string_view>& args);

}  // namespace mcsim
