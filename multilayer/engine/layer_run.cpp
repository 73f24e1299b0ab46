#include "multilayer/engine/layer_run.h"

#include <cmath>

#include "multilayer/physics/round_half_up.h"

namespace layermc {

void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed) {
  run.ln = params.run.ln;
  run.e0 = params.run.eo;
  run.emin = mcphysics::MinimumEnergy(run.e0);
  const double tilt = params.run.t / 57.29578;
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

int SpatialBin(int x_exit, const PlotGeometry& geometry) {
  return static_cast<int>(mcphysics::RoundHalfUp(static_cast<double>(x_exit - geometry.x_beam) * 80 /
                                                 (geometry.width - 40)));
}

int EnergyBin(double e, double e0) {
  int a = 0;
  while (a < kEnergyBins - 1 && !(e0 - a * (e0 / 40) <= e)) ++a;
  return a;
}

void TallyBackscatter(BseTally& tally, const PlotGeometry& geometry, double e0, int x_exit, double e) {
  ++tally.done;
  ++tally.bse;
  const int b = SpatialBin(x_exit, geometry);
  if (b >= 0 && b <= 100) ++tally.pos_bins[b];
  else if (b < 0 && b >= -100) ++tally.neg_bins[-b];
  ++tally.energy_bins[EnergyBin(e, e0)];
}

}  // namespace layermc
