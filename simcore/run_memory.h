// What survives from one run of a restarting simulation to the next, and what
// a run reports.
#pragma once

namespace simcore {

struct RunMemory {
  double previous_e0 = 0;     // beam voltage of the last run that chose its own scale
  double previous_depth = 0;  // that run's plotted region depth, angstrom
  bool same_scale = false;    // this run reuses previous_depth; cleared after every run
};

struct SimulationResult {
  bool interrupted = false;  // stopped by the Escape key
  int attempts = 0;          // 1, plus one for each restart
};

}  // namespace simcore
