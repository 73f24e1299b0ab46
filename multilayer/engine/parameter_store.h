// The parameters of LAYERMC: beam and run settings and ten layer slots, each
// kept as the text the user typed and as the number converted from it.
#pragma once

#include <array>
#include <cstdint>

#include "simcore/fixed_text.h"
#include "simcore/material_params.h"

namespace layermc {

using simcore::BackedText;

constexpr int kLayerSlots = 10;
constexpr int kMaxFilms = 9;

struct RunParams {
  BackedText<10> eo_text{"15"};  // beam voltage, kV (= primary energy, keV)
  BackedText<10> t_text{"0"};    // specimen tilt, degrees
  BackedText<11> tn_text{"199"};  // number of trajectories (see kTrajectoryFieldChars)
  BackedText<8> ln_text{"3"};    // number of films
  double eo = 15;
  double t = 0;
  std::int32_t tn = 199;
  std::int16_t ln = 3;
};

// Slots 0 to LN - 1 are the films from the surface down, slot LN the substrate.
struct LayerParams : simcore::MaterialParams {
  BackedText<10> t_text;       // film thickness, angstrom; "NO USE" on the substrate
  double thickness = 0;        // working thickness the engine uses; the plotted depth on the substrate
  double label_thickness = 0;  // thickness printed on the plot
};

class ParameterStore {
 public:
  // The built-in defaults: 1500 A aluminium on 7000 A carbon on 1000 A
  // tungsten on silicon, 15 kV, no tilt, 199 trajectories; numbers of the
  // slots zero until converted.
  ParameterStore();

  RunParams run;
  std::array<LayerParams, kLayerSlots> layers;

  void SaveAllBackups();
  void ZeroLayerNumbers();
  // LN changed away from `former_ln`: the former substrate becomes a film of
  // 1000 angstrom.
  void ResetFormerSubstrate(int former_ln);
  // Converts every text that a confirmed dialog has converted: the run
  // parameters and slots 0 to LN (films with their thicknesses; the
  // substrate's thickness is not taken from its text).
  void ConvertTexts();
  // An interrupted run keeps the count of trajectories actually completed.
  void RecordCompletedTrajectories(std::int32_t done);
};

}  // namespace layermc
