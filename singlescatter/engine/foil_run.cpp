#include "singlescatter/engine/foil_run.h"

#include <cmath>

#include "physics/round_half_up.h"

namespace foilmc {

double BroadeningEstimate(double e, const mcphysics::Material& material, double thickness) {
  return 6.25e13 * (material.z / (e * 1000)) * std::sqrt(material.rho / material.a) *
         std::pow(thickness * 1e-8, 1.5);
}

void ResetFoilRun(FoilRun& run, const FoilParameterStore& params, double region_depth,
                  const FoilPlotGeometry& geometry, std::uint16_t seed) {
  run.StartAttempt(params.eo, params.tilt, seed);
  run.bulk_mode = params.bulk_mode;
  run.thickness = params.thickness;
  run.region_depth = region_depth;
  run.material = mcphysics::ConstantsOf(MaterialOf(params));
  run.first_flight_path = mcphysics::MeanFreePath(run.e0, run.material);
  run.powers.Reset(run.material.beta);
  run.broadening_estimate = run.bulk_mode ? 0 : BroadeningEstimate(run.e0, run.material.material, run.thickness);
  run.bin_t = run.broadening_estimate / 50;
  run.geometry = geometry;
  run.bin_frame = {geometry.x_beam, geometry.width};
  run.tally = {};
}

void TallyFoilBackscatter(FoilRun& run, int x_exit, int x_origin, double e) {
  // Shifting the exit by the first flight's lateral offset lets LAYERMC's
  // binning, which counts from the beam column, count from x_origin.
  simcore::TallyBackscatter(run.tally, run.bin_frame, run.e0, x_exit - x_origin + run.geometry.x_beam, e);
}

void TallyTransmission(FoilRun& run, double r) { TallyTransmissionBin(run, mcphysics::RoundHalfUp(r / run.bin_t)); }

void TallyTransmissionBin(FoilRun& run, double k) {
  // Compared before the conversion: r / bin_t is huge for a very thin foil.
  if (k < 100) ++run.tally.transmitted_bins[static_cast<int>(k)];
}

void TallyFirstFlightExits(FoilRun& run, std::int64_t count) {
  run.tally.done += count;
  run.tally.transmitted_bins[0] += count;
}

void TallyRegionExit(FoilRun& run, double x, double y, double z, const mcphysics::Direction& dir) {
  ++run.tally.done;
  if (run.bulk_mode) return;
  // Where the new direction meets the exit face, from the old position.
  const double to_face = (run.thickness - z) / dir.cz;
  const double x_t = x + to_face * dir.cx;
  const double y_t = y + to_face * dir.cy;
  TallyTransmission(run, std::sqrt(x_t * x_t + y_t * y_t));
}

std::int64_t ComputeBroadening(const FoilTally& tally, std::int32_t n, double bin_t) {
  const double threshold = mcphysics::RoundHalfUp((n - tally.bse) * 0.9);
  int k = 0;
  std::int64_t sum = 0;
  for (; k < 100; ++k) {
    sum += tally.transmitted_bins[k];
    if (sum > threshold) break;
  }
  return static_cast<std::int64_t>(mcphysics::RoundHalfUp(k * bin_t));
}

}  // namespace foilmc
