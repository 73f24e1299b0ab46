// Command-line options of `mcsim gas`, checked with the same ranges and
// messages as VAPORMC's parameters, zooming-factor and gas dialogs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gaspath/engine/gas_parameter_store.h"

namespace mcsim {

struct GasOptions {
  vapormc::GasParameterStore params;  // texts as given, numbers converted
  std::optional<std::uint16_t> seed;
  int width = 640;
  int height = 480;
  std::string json_path;  // "-" for standard output
  std::string csv_path;
  bool help = false;
};

struct GasParse {
  std::optional<GasOptions> options;
  std::string error;  // what to print on standard error when options is empty
};

// Parses the arguments after "gas".
GasParse ParseGasOptions(const std::vector<std::string_view>& args);

extern const char kGasHelp[];

}  // namespace mcsim
