// `mcsim gas`: parses its options, runs and writes its outputs.
#pragma once

#include <string_view>
#include <vector>

namespace mcsim {

// The arguments after "gas"; returns the exit status.
int GasMain(const std::vector<std::string_view>& args);

}  // namespace mcsim
