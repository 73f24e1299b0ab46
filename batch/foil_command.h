// `mcsim foil`: one FOILMC run without a window, with its result lines and
// its tallies as JSON or CSV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/foil_options.h"
#include "batch/json_text.h"
#include "batch/run_progress.h"
#include "singlescatter/engine/foil_run.h"
#include "singlescatter/engine/foil_simulation.h"

namespace platform {
class Surface;
}

namespace mcsim {

struct FoilOutcome {
  std::uint16_t seed = 0;
  foilmc::FoilRun run;
  foilmc::SimulationResult result;
  foilmc::FoilParameterStore params;  // as after the run (an interrupted run rewrites N)
};

// The run, with the seed of the options or, without one, from the clock.
// The random numbers and threads come from the options (see ThreadCount).
// Every call owns all its state, so several runs may go at once on different
// threads; Ctrl-C (InterruptKey::Pressed, while the caller holds an
// InterruptKey) stops each of them as the Escape key would.
// With `picture` (a client area of the options' size) the run draws on it
// what the window shows.
FoilOutcome RunFoil(const FoilOptions& options, const RunProgress& progress = {},
                    platform::Surface* picture = nullptr);

// The window's lines: the header, "Broadening = ... A" for a foil, "BS coefficient = ...%".
std::vector<std::string> FoilResultLines(const FoilOutcome& outcome);
// The JSON of a run; every coefficient and fraction carries its standard error.
Json FoilDocument(const FoilOutcome& outcome);
std::string FoilJson(const FoilOutcome& outcome);
std::string FoilCsv(const FoilOutcome& outcome);

// Runs the command, or each point of its sweep, and writes the outputs;
// returns the exit status.
int FoilCommand(const FoilOptions& options);

}  // namespace mcsim
