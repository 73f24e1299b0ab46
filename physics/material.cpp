#include "physics/material.h"

#include <cmath>

namespace mcphysics {

MaterialConstants ConstantsOf(const Material& material) {
  const double z = material.z;
  MaterialConstants m;
  m.material = material;
  m.j = (58.5 / std::pow(z, 0.19) + 9.76 * z) * 0.001;
  m.alpha0 = 0.00343 * std::pow(z, 0.67);
  m.beta = 2.2 - (92 - z) / 92;
  m.z_pow_133 = std::pow(z, 1.33);
  m.z_pow_minus_133 = std::pow(z, -1.33);
  m.sqrt_z = std::sqrt(z);
  return m;
}

double StoppingPower(double e, const MaterialConstants& m) {
  if (e < 0.05) e = 0.05;
  const double z = m.material.z;
  return 78500 * z / (m.material.a * e) * std::log(1.166 * (e + 0.85 * m.j) / m.j);
}

double MottCrossSection(double e, const MaterialConstants& m) {
  const double z = m.material.z;
  const double u = std::log(8 * e * m.z_pow_minus_133) / std::log(10.0);
  return 4.7e-18 * (m.z_pow_133 + 0.032 * z * z) /
         ((e + 0.0155 * m.z_pow_133 * std::sqrt(e)) * (1 - 0.02 * m.sqrt_z * std::exp(-u * u)));
}

double MeanFreePath(double e, const MaterialConstants& m) {
  return m.material.a / (MottCrossSection(e, m) * m.material.rho * 6e15);
}

double MinimumEnergy(double e0) { return e0 > 5 ? 0.5 : 0.05; }

}  // namespace mcphysics
