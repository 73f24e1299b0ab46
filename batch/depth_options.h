// Command-line options of `mcsim depth`, checked with the same ranges and
// messages as DEPTHMC's parameters dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_parse.h"
#include "batch/option_checks.h"
#include "batch/run_options.h"
#include "batch/sweep_params.h"
#include "depthdist/engine/depth_params.h"

namespace mcsim {

struct DepthOptions : RunOptions {
  depthmc::DepthRunParams params;       // texts as given, numbers converted
  std::optional<int> element;           // atomic number; without it the built-in silicon
  std::optional<std::string> rho_text;  // density replacing the element's
  std::string data_dir;                 // empty: searched (see shell/records/data_file_path.h)
};

using DepthParse = CommandParse<DepthOptions>;

// The options of `mcsim depth` on its app: the texts as given until the
// parse ends, then the parameters built from them.
class DepthCommandLine {
 public:
  using Options = DepthOptions;

  explicit DepthCommandLine(CLI::App& command);
  DepthCommandLine(const DepthCommandLine&) = delete;
  DepthCommandLine& operator=(const DepthCommandLine&) = delete;

  std::optional<std::string> Finish();

  DepthOptions options;

 private:
  std::string eo_ = "10", tilt_ = "0", traj_ = "19", takeoff_ = "30";
  std::string bars_;  // empty when not given
};

// What a sweep of these options can vary: the element, its density, the
// beam, the count and the take-off angle.
SweepParams<DepthOptions> DepthSweepParams(const DepthOptions& options);

// Parses the arguments after "depth".
DepthParse ParseDepthOptions(const std::vector<std::string_view>& args);

}  // namespace mcsim
