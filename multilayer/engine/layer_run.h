// The state of one run of the multilayer engine: run constants, the layers'
// material constants and thicknesses, the plot layout, the random table and
// the backscatter tallies, with the reset that starts every run attempt.
#pragma once

#include <array>
#include <cstdint>

#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "multilayer/physics/material.h"
#include "multilayer/physics/random_table.h"

namespace layermc {

constexpr int kSpatialBins = 101;  // bins 0 to +100, and -1 to -100
constexpr int kEnergyBins = 41;    // bins 0 to 40 of E0 / 40 each

// Backscattered electrons by exit position and exit energy. 32-bit counters:
// a single bin of a 100000-trajectory run can pass the 16-bit range.
struct BseTally {
  std::int32_t done = 0;  // trajectories finished
  std::int32_t bse = 0;   // trajectories that left through the surface
  std::array<std::int32_t, kSpatialBins> pos_bins{};  // exit bins 0 to +100
  std::array<std::int32_t, kSpatialBins> neg_bins{};  // element k: exit bin -k; element 0 unused
  std::array<std::int32_t, kEnergyBins> energy_bins{};
};

struct LayerRun {
  int ln = 0;         // index of the substrate
  double e0 = 0;      // primary energy, keV
  double emin = 0;    // absorption energy, keV
  double sin_t = 0;   // of the specimen tilt
  double cos_t = 1;
  // Constants of layers 0 to ln; the slots below the substrate stay zero.
  std::array<mcphysics::MaterialConstants, kLayerSlots> layers{};
  std::array<double, kLayerSlots> thick{};  // working thicknesses, angstrom
  PlotGeometry geometry;
  mcphysics::RandomTable random;
  BseTally tally;
  bool scale_check = true;      // ask before drawing a segment that ends outside the plot
  bool escape_pressed = false;  // what the last interruption poll read
};

// Resets `run` for an attempt with the converted parameters of `params` (the
// substrate's working thickness being its plotted depth), the layout
// `geometry` and a random table filled from `seed`.
void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed);

// Spatial bin of a surface exit at pixel column x_exit: 80 bins span the plot
// between its 20-pixel margins.
int SpatialBin(int x_exit, const PlotGeometry& geometry);

// Energy bin of an exit energy: the first a = 0, 1, ... with E0 - a E0/40 <= E,
// so only an electron that kept all of E0 lands in bin 0.
int EnergyBin(double e, double e0);

// Books an electron leaving through the surface at column x_exit with energy
// e; exits beyond bins -100..100 count in bse and the energy bins only.
void TallyBackscatter(BseTally& tally, const PlotGeometry& geometry, double e0, int x_exit, double e);

}  // namespace layermc
