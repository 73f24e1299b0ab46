// The parameters of VAPORMC: beam and run settings, the gas and the bulk
// specimen, each kept as the text the user typed and as the number converted
// from it.
#pragma once

#include <cstdint>

#include "simcore/fixed_text.h"
#include "simcore/material_params.h"

namespace vapormc {

using simcore::BackedText;

struct GasRunParams {
  BackedText<10> eo_text{"10"};  // beam voltage, kV (= primary energy, keV)
  BackedText<11> n_text{"199"};  // number of primary trajectories (see kTrajectoryFieldChars)
  BackedText<10> f_text{"1.0"};  // zooming-out factor of the specimen view
  double eo = 10;
  std::int32_t n = 199;
  double f = 1.0;
};

struct GasParams {
  BackedText<20> name{"Air"};
  BackedText<10> zg_text{"7.2"};       // effective atomic number
  BackedText<10> rho_gl_text{"1.286"}; // effective density at 760 Torr, g/l
  BackedText<10> p_text{"2"};          // pressure, Torr
  BackedText<10> l_text{"20"};         // path length from the aperture to the specimen, mm
  double zg = 7.2;
  double rho_gl = 1.286;
  double p = 2;
  double l = 20;
};

class GasParameterStore {
 public:
  // The built-in defaults: 10 kV, 199 primaries, air at 2 Torr over 20 mm,
  // an aluminium specimen (Z 13, W 26.98, Rho 2.69).
  GasParameterStore();

  GasRunParams run;
  GasParams gas;
  simcore::MaterialParams specimen;

  // Converts every text into its number.
  void ConvertTexts();
  // Rewrites the gas atomic-number and density texts from their numbers with
  // 7 significant digits, as every run start does.
  void RewriteGasTexts();
  // An interrupted run keeps the count of primaries actually completed.
  void RecordCompletedPrimaries(std::int32_t done);
};

}  // namespace vapormc
