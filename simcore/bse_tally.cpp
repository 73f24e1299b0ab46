/*
 * Sorts backscattered electrons into position and energy bins and merges partial tallies by adding
 * their counts.
 */
#include "simcore/bse_tally.h"

#include "physics/round_half_up.h"
#include "simcore/saturated_int.h"

namespace simcore {

int SpatialBin(int x_exit, BinFrame frame) {
  // In a plot 440 wide, an exit 100 columns right of the beam gives 100 * 80 / 400 = bin 20.
  return SaturatedInt(mcphysics::RoundHalfUp(static_cast<double>(x_exit - frame.x_beam) * 80 / (frame.width - 40)));
}

int EnergyBin(double e, double e0) {
  int a = 0;
  while (a < kEnergyBins - 1 && !(e0 - a * (e0 / 40) <= e)) ++a;
  return a;
}

void BseTally::Add(const BseTally& part) {
  done += part.done;
  bse += part.bse;
  AddCounts(pos_bins, part.pos_bins);
  AddCounts(neg_bins, part.neg_bins);
  AddCounts(energy_bins, part.energy_bins);
}

void TallyBackscatter(BseTally& tally, BinFrame frame, double e0, int x_exit, double e) {
  ++tally.done;
  ++tally.bse;
  const int b = SpatialBin(x_exit, frame);
  if (b >= 0 && b <= 100) ++tally.pos_bins[b];
  else if (b < 0 && b >= -100) ++tally.neg_bins[-b];
  // Counted whatever b is, so the energy bins add up to bse.
  ++tally.energy_bins[EnergyBin(e, e0)];
}

}  // namespace simcore
