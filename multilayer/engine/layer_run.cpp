/*
 * Prepares a run for one attempt: beam start values, then each layer's constants and the values
 * derived from them, then the layout and an empty tally.
 */
#include "multilayer/engine/layer_run.h"

namespace layermc {

void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed) {
  run.StartAttempt(params.run.eo, params.run.t, seed);
  // Whole arrays are cleared because a former run with more layers would leave its values below
  // the new substrate.
  run.ln = params.run.ln;
  run.layers = {};
  run.thick = {};
  run.first_flight_path = {};
  for (int i = 0; i <= run.ln; ++i) {
    run.layers[i] = mcphysics::ConstantsOf(MaterialOf(params.layers[i]));
    run.thick[i] = params.layers[i].thickness;
    run.first_flight_path[i] = mcphysics::MeanFreePath(run.e0, run.layers[i]);
    run.powers[i].Reset(run.layers[i].beta);
  }
  run.geometry = geometry;
  run.tally = {};
}

}  // namespace layermc
