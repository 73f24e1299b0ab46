// The state of one VAPORMC run: constants, layout, random table, tallies and
// the values the three tracers hand over to each other, with the reset that
// starts every run and the booking of a BSE at the aperture plane.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_physics.h"
#include "gaspath/engine/gas_plot_geometry.h"
#include "physics/entry_powers.h"
#include "physics/random_table.h"
#include "simcore/bse_tally.h"
#include "simcore/run_memory.h"
#include "simcore/saturated_int.h"

namespace vapormc {

using simcore::kEnergyBins;   // 0 to 40
using simcore::kSpatialBins;  // 0 to +100, and -1 to -100
using simcore::SaturatedInt;
constexpr int kProfileCoarseBins = 101;  // bins 0 to 99 are filled
constexpr int kProfileFineBins = 11;

// 64-bit counters throughout: with nearly every primary crossing unscattered,
// bin 0 of the beam profile reaches N, and a counter run has up to 10^9.
struct GasTally {
  std::int64_t done = 0;             // primaries finished
  std::int64_t bse_at_aperture = 0;  // BSE that reached the aperture plane
  std::array<std::int64_t, kProfileCoarseBins> profile_coarse{};  // landing radius, bins of bin_r
  std::array<std::int64_t, kProfileFineBins> profile_fine{};      // within 2 bins, bins of bin_r / 10
  std::array<std::int64_t, kSpatialBins> pos_bins{};  // BSE at the aperture, lateral bins 0 to +100
  std::array<std::int64_t, kSpatialBins> neg_bins{};  // element k: bin -k; element 0 unused
  std::array<std::int64_t, kEnergyBins> energy_bins{};
  int last_position_bin = 0;  // of the most recent BSE at the aperture; energy bin 0 is E0
  int last_energy_bin = 0;

  // Adds the counts of `part`, the tally of later primaries of the run; the
  // last bins become those of `part`.
  void Add(const GasTally& part);
};

// What one tracer passes to the next.
struct GasHandover {
  int x_entry = 0;  // pixel column where the electron reached or left the specimen surface
  // Direction of the last flight in the plot plane: lateral, and along the
  // way the electron goes (down into the specimen, up into the gas). Only its
  // direction counts, so the physics does not depend on the plot's scale.
  double dx = 0, dz = 1;
  double e = 0;  // energy, keV
  int pen = 0;   // red of the last segment drawn
};

// What survives from one run to the next: besides the beam voltage and the
// scale, the depth being the specimen region depth of the last trajectory of
// the last run that chose its own scale, that run's gas path and zoom.
struct GasRunMemory : simcore::RunMemory {
  double previous_l_a = 0;  // gas path, angstrom
  double previous_f = 0;    // zooming-out factor
  bool shown_name = false;  // the last run's specimen came from the library
};

struct GasRun {
  GasRunConstants constants;
  GasPlotGeometry geometry;
  mcphysics::RandomTable random;
  mcphysics::EntryPowers specimen_powers;  // r2^beta of the specimen, by collision entry
  GasTally tally;
  GasHandover handover;
  std::optional<double> fixed_bulk_depth;  // the previous run's depth, on the same scale
  double bulk_depth = 0;        // specimen region depth of the latest trajectory, angstrom
  bool marker_drawn = false;    // the specimen marker has been drawn in this run
  bool escape_pressed = false;  // what the last interruption poll read
};

// Starts a run: rewrites the gas texts, computes the constants (with the
// previous gas path on the same scale) and the layout for a client of
// width x height, zeroes the tallies and fills the table from `seed` with
// first_cursor 0 and collision_cursor 1.
void PrepareGasRun(GasRun& run, GasParameterStore& params, const GasRunMemory& memory, int width, int height,
                   std::uint16_t seed);

// Records a BSE that reached the aperture plane at pixel column x_a with
// energy e as the last position and energy bins.
void ReachAperture(GasTally& tally, const GasPlotGeometry& geometry, double e0, int x_a, double e);

// Books the last BSE into the histograms; position bins beyond -100..100 are dropped.
void BookBseIntoHistograms(GasTally& tally);

}  // namespace vapormc
