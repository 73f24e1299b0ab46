// The backscatter tallies of a run: electrons that left through the surface,
// by exit position and exit energy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace simcore {

constexpr int kSpatialBins = 101;  // bins 0 to +100, and -1 to -100
constexpr int kEnergyBins = 41;    // bins 0 to 40 of E0 / 40 each

// 64-bit counters: a counter run has up to 10^9 trajectories, and sums of
// counts must not overflow either.
struct BseTally {
  std::int64_t done = 0;  // trajectories finished
  std::int64_t bse = 0;   // trajectories that left through the surface
  std::array<std::int64_t, kSpatialBins> pos_bins{};  // exit bins 0 to +100
  std::array<std::int64_t, kSpatialBins> neg_bins{};  // element k: exit bin -k; element 0 unused
  std::array<std::int64_t, kEnergyBins> energy_bins{};

  // Adds the counts of `part`, the tally of other trajectories of the run.
  void Add(const BseTally& part);
  // Counts add up in any grouping: ranks may send the sums of their blocks.
  static constexpr bool kExactSum = true;
};

// Adds each count of `part` to the same element of `into`.
template <class Counts>
void AddCounts(Counts& into, const Counts& part) {
  for (std::size_t i = 0; i < into.size(); ++i) into[i] += part[i];
}

// The plot the spatial bins are counted in: its beam column and its width.
struct BinFrame {
  int x_beam = 0;
  int width = 0;
};

// Spatial bin of a surface exit at pixel column x_exit: 80 bins span the plot
// between its 20-pixel margins. Saturated, so that a plot too narrow for its
// margins bins every exit but the central one far outside -100..100.
int SpatialBin(int x_exit, BinFrame frame);

// Energy bin of an exit energy: the first a = 0, 1, ... with E0 - a E0/40 <= E,
// so only an electron that kept all of E0 lands in bin 0.
int EnergyBin(double e, double e0);

// Books an electron leaving through the surface at column x_exit with energy
// e; exits beyond bins -100..100 count in bse and the energy bins only.
void TallyBackscatter(BseTally& tally, BinFrame frame, double e0, int x_exit, double e);

}  // namespace simcore
