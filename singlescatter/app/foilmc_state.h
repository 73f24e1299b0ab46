// FOILMC's program-wide state: the parameters, the last run with its tallies
// and layout, the run-to-run scale memory and the parameters dialog's state.
#pragma once

#include <cstdint>
#include <optional>

#include "simcore/run_memory.h"
#include "singlescatter/engine/foil_parameter_checks.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_run.h"

namespace foilmc {

struct FoilMcState {
  FoilParameterStore params;
  simcore::RunMemory memory;  // previous_E0, previous_depth, same_scale
  FoilRun run;                // tallies and layout of the last run, for the graphs and the broadening
  FoilParamState param_state = FoilParamState::kClosed;
  // An element file was missing at the last lookup: the next atomic-number
  // notification closes the parameters dialog.
  bool element_file_missing = false;
  // Replaces the clock's seed of every attempt, so that a run can be replayed.
  std::optional<std::uint16_t> fixed_seed;
};

}  // namespace foilmc
