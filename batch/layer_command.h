// `mcsim layer`: one LAYERMC run without a window, with its result lines and
// its tallies as JSON or CSV.
#pragma once

#include <cstdint>
#include <string>

#include "batch/json_text.h"
#include "batch/layer_options.h"
#include "batch/run_progress.h"
#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/layer_simulation.h"

namespace platform {
class Surface;
}

namespace mcsim {

struct LayerOutcome {
  std::uint16_t seed = 0;
  layermc::LayerRun run;
  layermc::SimulationResult result;
  layermc::ParameterStore params;  // as after the run (an interrupted run rewrites TN)
};

// The run, with the seed of the options or, without one, from the clock.
// The random numbers and threads come from the options (see ThreadCount).
// Every call owns all its state, so several runs may go at once on different
// threads; Ctrl-C (InterruptKey::Pressed, while the caller holds an
// InterruptKey) stops each of them as the Escape key would.
// With `picture` (a client area of the options' size) the run draws on it
// what the window shows.
LayerOutcome RunLayer(const LayerOptions& options, const RunProgress& progress = {},
                      platform::Surface* picture = nullptr);

// "  Eo(kV)=...", "BS coefficient = ...%".
std::string LayerResultText(const LayerOutcome& outcome);
// The JSON of a run; every coefficient and fraction carries its standard error.
Json LayerDocument(const LayerOutcome& outcome);
std::string LayerJson(const LayerOutcome& outcome);
std::string LayerCsv(const LayerOutcome& outcome);

// Runs the command, or each point of its sweep, and writes the outputs;
// returns the exit status.
int LayerCommand(const LayerOptions& options);

}  // namespace mcsim
