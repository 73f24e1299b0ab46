// Command-line options of `mcsim gas`, checked with the same ranges and
// messages as VAPORMC's parameters, zooming-factor and gas dialogs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_parse.h"
#include "batch/option_checks.h"
#include "batch/run_options.h"
#include "batch/sweep_params.h"
#include "gaspath/engine/gas_parameter_store.h"

namespace mcsim {

struct GasOptions : RunOptions {
  vapormc::GasParameterStore params;  // texts as given, numbers converted
};

using GasParse = CommandParse<GasOptions>;

// The options of `mcsim gas` on its app: the texts as given until the parse
// ends, then the parameters built from them.
class GasCommandLine {
 public:
  using Options = GasOptions;

  explicit GasCommandLine(CLI::App& command);
  GasCommandLine(const GasCommandLine&) = delete;
  GasCommandLine& operator=(const GasCommandLine&) = delete;

  std::optional<std::string> Finish();

  GasOptions options;

 private:
  std::string eo_ = "10", traj_ = "199", zoom_ = "1.0", pressure_ = "2", path_ = "20";
  std::string gas_, gas_name_, specimen_;  // empty when not given
};

// What a sweep of these options can vary: the beam, the count, the zoom,
// the gas and the specimen.
SweepParams<GasOptions> GasSweepParams(const GasOptions& options);

// Parses the arguments after "gas".
GasParse ParseGasOptions(const std::vector<std::string_view>& args);

}  // namespace mcsim
