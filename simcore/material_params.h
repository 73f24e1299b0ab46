// A specimen material as a parameters dialog keeps it: the texts the user
// typed or the library set, and the numbers converted from them.
#pragma once

#include "physics/material.h"
#include "simcore/fixed_text.h"

namespace simcore {

struct MaterialParams {
  BackedText<20> name;
  BackedText<10> z_text;    // atomic number (a non-integer mean is allowed)
  BackedText<10> w_text;    // atomic weight, g/mol
  BackedText<10> rho_text;  // density, g/cm3
  double z = 0;
  double w = 0;
  double rho = 0;
  bool from_library = false;  // W and Rho came from the material library
};

mcphysics::Material MaterialOf(const MaterialParams& params);

}  // namespace simcore
