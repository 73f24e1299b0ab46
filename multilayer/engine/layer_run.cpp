#include "multilayer/engine/layer_run.h"


namespace layermc {

void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed) {
  run.StartAttempt(params.run.eo, params.run.t, seed);
  run.ln = params.run.ln;
  run.layers = {};
  run.thick = {};
  for (int i = 0; i <= run.ln; ++i) {
    run.layers[i] = mcphysics::ConstantsOf(MaterialOf(params.layers[i]));
    run.thick[i] = params.layers[i].thickness;
  }
  run.geometry = geometry;
  run.tally = {};
}

}  // namespace layermc
