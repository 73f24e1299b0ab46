// Command-line options of `mcsim foil`, checked with the same ranges and
// messages as FOILMC's parameters dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "singlescatter/engine/foil_parameter_store.h"

namespace mcsim {

struct FoilOptions {
  foilmc::FoilParameterStore params;  // texts as given, numbers converted
  std::optional<std::uint16_t> seed;
  int width = 640;
  int height = 480;
  bool restart_out_of_plot = false;  // answer the restart question with Yes (bulk only)
  std::string json_path;             // "-" for standard output
  std::string csv_path;
  bool help = false;
};

struct FoilParse {
  std::optional<FoilOptions> options;
  std::string error;  // what to print on standard error when options is empty
};

// Parses the arguments after "foil".
FoilParse ParseFoilOptions(const std::vector<std::string_view>& args);

extern const char kFoilHelp[];

}  // namespace mcsim
