// The state of one run attempt of the single-scattering engine: run
// constants, the material, the modelled region, the plot layout, the random
// table and the tallies, with the reset that starts every attempt, the
// broadening estimate and the broadening result.
#pragma once

#include <array>
#include <cstdint>

#include "physics/entry_powers.h"
#include "physics/material.h"
#include "physics/scattering.h"
#include "simcore/beam_run.h"
#include "simcore/bse_tally.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_plot_geometry.h"

namespace foilmc {

// Bins 0 to 99 of transmitted electrons by lateral distance; index 100 is never filled.
constexpr int kTransmittedBins = 101;

// Backscattered electrons as in LAYERMC, plus the electrons leaving a foil's
// exit face by their lateral distance from the first collision point.
// 64-bit counters: bin 0 alone holds nearly every electron of a run through
// a very thin foil.
struct FoilTally : simcore::BseTally {
  std::array<std::int64_t, kTransmittedBins> transmitted_bins{};

  void Add(const FoilTally& part) {
    BseTally::Add(part);
    simcore::AddCounts(transmitted_bins, part.transmitted_bins);
  }
};

struct FoilRun : simcore::BeamRun {
  bool bulk_mode = false;
  double thickness = 0;     // foil thickness as entered, angstrom
  double region_depth = 0;  // depth of the modelled region, angstrom
  double broadening_estimate = 0;  // b, angstrom (foil only)
  double bin_t = 0;                // width of a transmission bin, b / 50 (foil only)
  mcphysics::MaterialConstants material;
  double first_flight_path = 0;   // mean free path at the primary energy, angstrom
  mcphysics::EntryPowers powers;  // r2^beta of the material, by collision entry
  FoilPlotGeometry geometry;
  // The spatial bins of backscattered electrons are LAYERMC's, counted from
  // the beam column of this frame (see TallyFoilBackscatter).
  simcore::BinFrame bin_frame;
  FoilTally tally;
};

// The broadening of a beam of energy e (keV) through a foil of the material,
// thickness t angstrom, in angstrom: b = 6.25e13 (Z / (1000 E)) sqrt(Rho / A)
// (t x 1e-8)^1.5, the single-scattering estimate of J.I. Goldstein et al.,
// Scanning Electron Microscopy 1977/I, 315.
double BroadeningEstimate(double e, const mcphysics::Material& material, double thickness);

// Resets `run` for an attempt with the converted parameters of `params`, the
// region depth (the bulk's plotted depth; a foil's is its thickness), the
// layout `geometry` and a random table filled from `seed`.
void ResetFoilRun(FoilRun& run, const FoilParameterStore& params, double region_depth,
                  const FoilPlotGeometry& geometry, std::uint16_t seed);

// Books an electron leaving through the surface at column x_exit with energy
// e, its spatial bin counted from x_origin, the column where its first flight ended.
void TallyFoilBackscatter(FoilRun& run, int x_exit, int x_origin, double e);

// Books an electron leaving the foil's exit face at lateral distance r
// (angstrom) from the first collision point; 2 b and beyond is not binned.
void TallyTransmission(FoilRun& run, double r);

// The same for bin k, r / bin_t rounded half up; 100 and beyond (or NaN) is not binned.
void TallyTransmissionBin(FoilRun& run, double k);

// Books `count` electrons that crossed the region in their first flight: bin
// 0 of the transmission.
void TallyFirstFlightExits(FoilRun& run, std::int64_t count = 1);

// Books an electron leaving the bottom of the region on a step from
// (x, y, z) along `dir`: a foil's by where the step meets the exit face.
void TallyRegionExit(FoilRun& run, double x, double y, double z, const mcphysics::Direction& dir);

// The 90 % radius of the transmitted electrons, angstrom: the first bin at
// which the running count passes 90 % of the n - bse electrons that were not
// backscattered (bin 100 when it never does), times bin_t, rounded.
std::int64_t ComputeBroadening(const FoilTally& tally, std::int32_t n, double bin_t);

}  // namespace foilmc
