// Command-line options of `mcsim layer`, checked with the same ranges and
// messages as LAYERMC's parameters dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "multilayer/engine/parameter_store.h"

namespace mcsim {

struct LayerOptions {
  layermc::ParameterStore params;  // texts as given, numbers converted
  std::optional<std::uint16_t> seed;
  int width = 640;
  int height = 480;
  bool restart_out_of_plot = false;  // answer the restart question with Yes
  std::string json_path;             // "-" for standard output
  std::string csv_path;
  bool help = false;
};

struct LayerParse {
  std::optional<LayerOptions> options;
  std::string error;  // what to print on standard error when options is empty
};

// Parses the arguments after "layer".
LayerParse ParseLayerOptions(const std::vector<std::string_view>& args);

extern const char kLayerHelp[];

}  // namespace mcsim
