// VAPORMC's program-wide state: the parameters, the last run with its
// tallies and layout, the run-to-run memory and the dialogs' flags.
#pragma once

#include <cstdint>
#include <optional>

#include "gaspath/engine/gas_parameter_checks.h"
#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"

namespace vapormc {

struct VaporMcState {
  // The specimen's library flag is params.specimen.from_library; the flag
  // the views read after a run is memory.shown_name.
  GasParameterStore params;
  GasRunMemory memory;  // previous E0, L_A, F and depth; same_scale; shown_name
  GasRun run;           // tallies and layout of the last run, for the views
  GasParamState param_state = GasParamState::kClosed;
  // An element file was missing at the last lookup: the next atomic-number
  // notification closes the parameters dialog.
  bool element_file_missing = false;
  // Replaces the clock's seed of every run, so that a run can be replayed.
  std::optional<std::uint16_t> fixed_seed;
};

}  // namespace vapormc
