// The state of one run of the multilayer engine: run constants, the layers'
// material constants and thicknesses, the plot layout, the random table and
// the backscatter tallies, with the reset that starts every run attempt.
#pragma once

#include <array>
#include <cstdint>

#include "multilayer/engine/parameter_store.h"
#include "multilayer/engine/plot_geometry.h"
#include "physics/entry_powers.h"
#include "physics/material.h"
#include "simcore/beam_run.h"
#include "simcore/bse_tally.h"

namespace layermc {

using simcore::BseTally;
using simcore::kEnergyBins;
using simcore::kSpatialBins;

struct LayerRun : simcore::BeamRun {
  int ln = 0;  // index of the substrate
  // Constants of layers 0 to ln; the slots below the substrate stay zero.
  std::array<mcphysics::MaterialConstants, kLayerSlots> layers{};
  std::array<double, kLayerSlots> thick{};  // working thicknesses, angstrom
  // Mean free path of layers 0 to ln at the primary energy, where every
  // first flight flies, angstrom.
  std::array<double, kLayerSlots> first_flight_path{};
  // r2^beta of layers 0 to ln, by collision entry.
  std::array<mcphysics::EntryPowers, kLayerSlots> powers;
  PlotGeometry geometry;
  BseTally tally;
};

// Resets `run` for an attempt with the converted parameters of `params` (the
// substrate's working thickness being its plotted depth), the layout
// `geometry` and a random table filled from `seed`.
void ResetRun(LayerRun& run, const ParameterStore& params, const PlotGeometry& geometry,
              std::uint16_t seed);

}  // namespace layermc
