/*
 * Writes a run's outcome back to the caller's parameters and memory; only an interruption changes
 * the trajectory count.
 */
#include "multilayer/engine/layer_simulation.h"

namespace layermc {

void ApplyRunResult(const LayerRunResult& result, ParameterStore& params, RunMemory& memory) {
  if (result.interrupted) params.RecordCompletedTrajectories(result.completed);
  params.layers[params.run.ln].thickness = result.substrate_depth;
  memory = result.memory;
}

}  // namespace layermc
