/*
 * Brings a GasRun to its starting state and keeps the counts of its primaries. The tracers read
 * constants, layout and random table from the run, so preparation comes first. A BSE at the
 * aperture leaves its bins in the tally, and TracePrimary then books them into the histograms.
 * Counter runs merge their block tallies through Add.
 */
#include "gaspath/engine/gas_run.h"

#include <cmath>

#include "physics/round_half_up.h"

namespace vapormc {

void PrepareGasRun(GasRun& run, GasParameterStore& params, const GasRunMemory& memory, int width, int height,
                   std::uint16_t seed) {
  params.RewriteGasTexts();
  const double l_a = memory.same_scale ? memory.previous_l_a : params.gas.l * 1e7;
  run.constants = ComputeGasRunConstants(params, l_a);
  run.geometry = ComputeGasPlotGeometry(width, height, l_a);
  run.specimen_powers.Reset(run.constants.specimen.beta);
  run.random.Init(seed);
  run.random.collision_cursor = 1;
  run.tally = {};
  run.handover = {};
  run.fixed_bulk_depth.reset();
  // A changed zoom factor f drops the kept depth; EnterSpecimen then derives it from each
  // electron's arrival energy.
  if (memory.same_scale && params.run.f == memory.previous_f) run.fixed_bulk_depth = memory.previous_depth;
  run.bulk_depth = 0;
  run.marker_drawn = false;
  run.escape_pressed = false;
}

void ReachAperture(GasTally& tally, const GasPlotGeometry& geometry, double e0, int x_a, double e) {
  tally.last_position_bin = simcore::SpatialBin(x_a, {geometry.x_beam, geometry.width});
  // Bin 0 holds the energies near E0 and bin 40 those near 0, as the E(BSE)
  // graph reads them: the rounded 40 E / E0 counts from the other end.
  tally.last_energy_bin = kEnergyBins - 1 - static_cast<int>(mcphysics::RoundHalfUp(40 * e / e0));
  ++tally.bse_at_aperture;
}

void GasTally::Add(const GasTally& part) {
  done += part.done;
  bse_at_aperture += part.bse_at_aperture;
  simcore::AddCounts(profile_coarse, part.profile_coarse);
  simcore::AddCounts(profile_fine, part.profile_fine);
  simcore::AddCounts(pos_bins, part.pos_bins);
  simcore::AddCounts(neg_bins, part.neg_bins);
  simcore::AddCounts(energy_bins, part.energy_bins);
  // A part without such a BSE still has zeros here, which must not replace real bins.
  if (part.bse_at_aperture > 0) {
    last_position_bin = part.last_position_bin;
    last_energy_bin = part.last_energy_bin;
  }
}

void BookBseIntoHistograms(GasTally& tally) {
  const int p = tally.last_position_bin;
  // Position -3 counts in neg_bins[3].
  if (p < 0 && -p < kSpatialBins) ++tally.neg_bins[-p];
  else if (p >= 0 && p < kSpatialBins) ++tally.pos_bins[p];
  // A BSE never gains energy, so its bin lies within 0 to 40.
  ++tally.energy_bins[tally.last_energy_bin];
}

}  // namespace vapormc
