// How deep the plot of a bulk region reaches: the automatic depth from the
// beam voltage and the deepening at each restart.
#pragma once

#include "simcore/run_memory.h"

namespace simcore {

// Plotted depth of a bulk region for a beam of eo kV, angstrom: about the
// electron range, 700 x Eo^1.66 / Rho.
double AutoSubstrateDepth(double eo, double rho);

// Each restart after a trajectory left the plot deepens the region by half.
inline double RestartSubstrateDepth(double depth) { return depth * 1.5; }

// The plotted depth of a bulk region in attempt `attempt` (1 for the first)
// of a run: the previous run's depth on the same scale, else the automatic
// depth; a restart deepens `depth`, the previous attempt's.
inline double AttemptDepth(int attempt, double depth, const RunMemory& memory, double eo, double rho) {
  if (attempt > 1) return RestartSubstrateDepth(depth);
  return memory.same_scale ? memory.previous_depth : AutoSubstrateDepth(eo, rho);
}

}  // namespace simcore
