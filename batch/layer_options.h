// Command-line options of `mcsim layer`, checked with the same ranges and
// messages as LAYERMC's parameters dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_parse.h"
#include "batch/option_checks.h"
#include "batch/run_options.h"
#include "batch/sweep_params.h"
#include "multilayer/engine/parameter_store.h"

namespace mcsim {

struct LayerOptions : RunOptions {
  layermc::ParameterStore params;  // texts as given, numbers converted
};

using LayerParse = CommandParse<LayerOptions>;

// The options of `mcsim layer` on its app: the texts as given until the
// parse ends, then the specimen built from them.
class LayerCommandLine {
 public:
  using Options = LayerOptions;

  explicit LayerCommandLine(CLI::App& command);
  LayerCommandLine(const LayerCommandLine&) = delete;
  LayerCommandLine& operator=(const LayerCommandLine&) = delete;

  // The film count and the shared options' check, then the conversion.
  std::optional<std::string> Finish();

  LayerOptions options;

 private:
  std::string eo_ = "15", tilt_ = "0", traj_ = "199";
  std::vector<std::string> films_;
  std::string substrate_;
};

// What a sweep of these options can vary: the beam, the count and each
// film's and the substrate's values.
SweepParams<LayerOptions> LayerSweepParams(const LayerOptions& options);

// Parses the arguments after "layer".
LayerParse ParseLayerOptions(const std::vector<std::string_view>& args);

}  // namespace mcsim
