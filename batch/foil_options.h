// Command-line options of `mcsim foil`, checked with the same ranges and
// messages as FOILMC's parameters dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_parse.h"
#include "batch/option_checks.h"
#include "batch/run_options.h"
#include "batch/sweep_params.h"
#include "singlescatter/engine/foil_parameter_store.h"

namespace mcsim {

// restart_out_of_plot applies to a bulk specimen only.
struct FoilOptions : RunOptions {
  foilmc::FoilParameterStore params;  // texts as given, numbers converted
};

using FoilParse = CommandParse<FoilOptions>;

// The options of `mcsim foil` on its app: the texts as given until the
// parse ends, then the parameters built from them.
class FoilCommandLine {
 public:
  using Options = FoilOptions;

  explicit FoilCommandLine(CLI::App& command);
  FoilCommandLine(const FoilCommandLine&) = delete;
  FoilCommandLine& operator=(const FoilCommandLine&) = delete;

  // The mode, the thickness the mode allows and the shared options' check,
  // then the conversion.
  std::optional<std::string> Finish();

  FoilOptions options;

 private:
  // Empty when not given: the store keeps the dialog's defaults.
  std::string eo_, material_, tilt_, traj_;
  std::optional<std::string> thickness_;  // checked in Finish, by the mode
  bool bulk_ = false, foil_ = false;
};

// What a sweep of these options can vary: the beam, the material, the
// thickness of a foil, the tilt and the count.
SweepParams<FoilOptions> FoilSweepParams(const FoilOptions& options);

// Parses the arguments after "foil".
FoilParse ParseFoilOptions(const std::vector<std::string_view>& args);

}  // namespace mcsim
