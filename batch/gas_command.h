// `mcsim gas`: one VAPORMC run without a window, with its result lines and
// its tallies as JSON or CSV.
#pragma once

#include <cstdint>
#include <string>

#include "batch/gas_options.h"
#include "batch/json_text.h"
#include "batch/run_progress.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_simulation.h"

namespace platform {
class Surface;
}

namespace mcsim {

struct GasOutcome {
  std::uint16_t seed = 0;
  vapormc::GasRun run;
  vapormc::SimulationResult result;
  vapormc::GasParameterStore params;  // as after the run (an interruption rewrites N)
  bool shown_name = false;            // the views name the specimen from the library
};

// The run, with the seed of the options or, without one, from the clock.
// The random numbers and threads come from the options (see ThreadCount).
// Every call owns all its state, so several runs may go at once on different
// threads; Ctrl-C (InterruptKey::Pressed, while the caller holds an
// InterruptKey) stops each of them as the Escape key would.
// With `picture` (a client area of the options' size) the run draws on it
// what the window shows.
GasOutcome RunGas(const GasOptions& options, const RunProgress& progress = {}, platform::Surface* picture = nullptr);

// The header, "  BSE (at Aperture Z-position) = ..." and "  Unscattered Fraction = ..." lines.
std::string GasResultText(const GasOutcome& outcome);
// The JSON of a run; every coefficient and fraction carries its standard error.
Json GasDocument(const GasOutcome& outcome);
std::string GasJson(const GasOutcome& outcome);
std::string GasCsv(const GasOutcome& outcome);

// Runs the command, or each point of its sweep, and writes the outputs;
// returns the exit status.
int GasCommand(const GasOptions& options);

}  // namespace mcsim
