#include "multilayer/engine/layer_run.h"

#include <cmath>

#include "simcore/angles.h"

namespace layermc {

void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed) {
  run.ln = params.run.ln;
  run.e0 = params.run.eo;
  run.emin = mcphysics::MinimumEnergy(run.e0);
  const double tilt = simcore::DegreesToRadians(params.run.t);
  run.sin_t = std::sin(tilt);
  run.cos_t = std::cos(tilt);
  run.layers = {};
  run.thick = {};
  for (int i = 0; i <= run.ln; ++i) {
    run.layers[i] = mcphysics::ConstantsOf(MaterialOf(params.layers[i]));
    run.thick[i] = params.layers[i].thickness;
  }
  run.geometry = geometry;
  run.random.Init(seed);
  run.tally = {};
  run.scale_check = true;
  run.escape_pressed = false;
}

}  // namespace layermc
