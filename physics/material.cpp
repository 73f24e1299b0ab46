/*
 * Evaluates the Z-dependent factors of the energy-loss and scattering formulas once, so the inline
 * functions that run at every collision need no power of Z.
 */
#include "physics/material.h"

namespace mcphysics {

MaterialConstants ConstantsOf(const Material& material) {
  const double z = material.z;
  MaterialConstants m;
  m.material = material;
  m.j = (58.5 / std::pow(z, 0.19) + 9.76 * z) * 0.001;
  m.alpha0 = 0.00343 * std::pow(z, 0.67);
  // Z = 92 gives 2.2, Z = 46 gives 1.7.
  m.beta = 2.2 - (92 - z) / 92;
  m.z_pow_133 = std::pow(z, 1.33);
  m.z_pow_minus_133 = std::pow(z, -1.33);
  m.sqrt_z = std::sqrt(z);
  m.bethe_z = 78500 * z;
  m.j_085 = 0.85 * m.j;
  m.mott_numerator = 4.7e-18 * (m.z_pow_133 + 0.032 * z * z);
  m.mott_sqrt_e = 0.0155 * m.z_pow_133;
  m.mott_exp = 0.02 * m.sqrt_z;
  return m;
}

}  // namespace mcphysics
