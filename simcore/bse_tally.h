// The backscatter tallies of a run: electrons that left through the surface,
// by exit position and exit energy.
#pragma once

#include <array>
#include <cstdint>

namespace simcore {

constexpr int kSpatialBins = 101;  // bins 0 to +100, and -1 to -100
constexpr int kEnergyBins = 41;    // bins 0 to 40 of E0 / 40 each

// 32-bit counters: a single bin of a 100000-trajectory run can pass the 16-bit range.
struct BseTally {
  std::int32_t done = 0;  // trajectories finished
  std::int32_t bse = 0;   // trajectories that left through the surface
  std::array<std::int32_t, kSpatialBins> pos_bins{};  // exit bins 0 to +100
  std::array<std::int32_t, kSpatialBins> neg_bins{};  // element k: exit bin -k; element 0 unused
  std::array<std::int32_t, kEnergyBins> energy_bins{};
};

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
