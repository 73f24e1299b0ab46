// LAYERMC's program-wide state: the parameters, the last run with its
// tallies and layout, the run-to-run scale memory and the dialogs' flags.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/layer_simulation.h"
#include "multilayer/engine/parameter_checks.h"
#include "multilayer/engine/parameter_store.h"

namespace layermc {

struct LayerMcState {
  ParameterStore params;
  // The parameters dialog's own state: the slot it shows, LN when it last
  // saw it change, and which slots took W and Rho from the material library
  // (their whole atomic numbers then look nothing up; cleared after a run).
  int dialog_slot = 0;
  int film_count_at_change = 3;
  std::array<bool, kLayerSlots> from_library{};
  void ClearLibraryFlags() { from_library.fill(false); }
  RunMemory memory;  // previous_E0, previous_depth, same_scale
  // The parameters as the last run used them: the table shows these, since
  // the dialog converts the slots' numbers afresh every time it opens.
  ParameterStore last_run_params;
  LayerRun run;      // tallies and layout of the last run, for the graphs
  ParamState param_state = ParamState::kClosed;
  // An element file was missing at the last lookup: the next atomic-number
  // notification closes the parameters dialog.
  bool element_file_missing = false;
  // Replaces the clock's seed of every attempt, so that a run can be replayed.
  std::optional<std::uint16_t> fixed_seed;
};

}  // namespace layermc
