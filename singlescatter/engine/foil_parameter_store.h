// The parameters of FOILMC: beam, material, foil thickness, tilt, trajectory
// count and the Bulk/Foil choice, each kept as the text the user typed and as
// the number converted from it.
#pragma once

#include <cstdint>

#include "physics/material.h"
#include "simcore/fixed_text.h"

namespace foilmc {

using simcore::BackedText;

struct FoilParameterStore {
  BackedText<10> eo_text{"10"};          // beam voltage, kV (= primary energy, keV)
  BackedText<10> z_text{"13"};           // atomic number (a non-integer mean is allowed)
  BackedText<10> w_text{"26.9815"};      // atomic weight, g/mol
  BackedText<10> rho_text{"2.69"};       // density, g/cm3
  BackedText<10> thickness_text{"500"};  // foil thickness, angstrom
  BackedText<10> tilt_text{"0"};         // specimen tilt, degrees
  BackedText<11> n_text{"19"};           // number of trajectories (see kTrajectoryFieldChars)
  BackedText<20> specimen_name;          // set by the material library
  double eo = 10;
  double z = 13;
  double w = 26.9815;
  double rho = 2.69;
  double thickness = 500;
  double tilt = 0;
  std::int32_t n = 19;
  bool bulk_mode = false;     // true: bulk specimen; false: self-supporting foil
  bool from_library = false;  // the material came from the library; cleared after every run
  bool name_shown = false;    // the last run's header named the specimen (read by the graphs)

  // Converts every text into its number.
  void ConvertTexts();
  // An interrupted run keeps the count of trajectories actually completed.
  void RecordCompletedTrajectories(std::int32_t done);
};

mcphysics::Material MaterialOf(const FoilParameterStore& params);

}  // namespace foilmc
