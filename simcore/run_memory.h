// What survives from one run of a restarting simulation to the next, and what
// a run reports.
#pragma once

namespace simcore {

struct RunMemory {
  double previous_e0 = 0;     // beam voltage of the last run that chose its own scale
  double previous_depth = 0;  // that run's plotted region depth, angstrom
  bool same_scale = false;    // this run reuses previous_depth; cleared after every run

  // Ends a run of beam voltage eo whose plot reached `depth`: a run that
  // chose its own scale is remembered.
  void EndRun(double eo, double depth) {
    if (!same_scale) {
      previous_e0 = eo;
      previous_depth = depth;
    }
    same_scale = false;
  }
};

struct SimulationResult {
  bool interrupted = false;  // stopped by the Escape key
  int attempts = 0;          // 1, plus one for each restart
};

}  // namespace simcore
