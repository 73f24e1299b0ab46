// Command-line options of `mcsim depth`, checked with the same ranges and
// messages as DEPTHMC's parameters dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "depthdist/engine/depth_params.h"

namespace mcsim {

struct DepthOptions {
  depthmc::DepthRunParams params;      // texts as given, numbers converted
  std::optional<int> element;          // atomic number; without it the built-in silicon
  std::optional<std::string> rho_text; // density replacing the element's
  std::string data_dir;                // empty: searched (see shell/records/data_file_path.h)
  std::optional<std::uint16_t> seed;
  int width = 640;
  int height = 480;
  std::string json_path;  // "-" for standard output
  std::string csv_path;
  bool help = false;
};

struct DepthParse {
  std::optional<DepthOptions> options;
  std::string error;  // what to print on standard error when options is empty
};

// Parses the arguments after "depth".
DepthParse ParseDepthOptions(const std::vector<std::string_view>& args);

extern const char kDepthHelp[];

}  // namespace mcsim
