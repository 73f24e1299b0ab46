// Electron-solid interaction of one material: mean ionisation energy,
// continuous energy loss, parameterised Mott elastic cross-section and the
// elastic mean free path.
//
// Energies in keV, lengths in angstrom, cross-sections in cm2, densities in
// g/cm3. The Z-dependent factors are computed once per material; every formula
// is evaluated in the same order as written out, so the results do not depend
// on that caching. The functions run at every collision, so they are defined
// here to be inlined.
#pragma once

#include <cmath>

namespace mcphysics {

struct Material {
  double z = 0;    // atomic number, may be a non-integer mean
  double a = 0;    // atomic weight, g/mol
  double rho = 0;  // density, g/cm3
};

// The per-material constants and the factors of Z the formulas use.
struct MaterialConstants {
  Material material;
  double j = 0;       // mean ionisation energy (58.5 / Z^0.19 + 9.76 Z) x 0.001, keV
  double alpha0 = 0;  // screening numerator 0.00343 x Z^0.67, keV
  double beta = 0;    // angular exponent 2.2 - (92 - Z) / 92
  double z_pow_133 = 0;        // Z^1.33
  double z_pow_minus_133 = 0;  // Z^-1.33
  double sqrt_z = 0;
  double bethe_z = 0;          // 78500 Z
  double j_085 = 0;            // 0.85 J
  double mott_numerator = 0;   // 4.7e-18 (Z^1.33 + 0.032 Z^2)
  double mott_sqrt_e = 0;      // 0.0155 Z^1.33, the factor of sqrt(E)
  double mott_exp = 0;         // 0.02 sqrt(Z), the factor of exp(-u^2)
};

MaterialConstants ConstantsOf(const Material& material);

// Energy-loss rate in keV per (g/cm2); energies below 0.05 keV are raised to
// 0.05 keV first. Bethe law with the low-energy correction of D.C. Joy and
// S. Luo, Scanning 11 (1989) 176; J after M.J. Berger and S.M. Seltzer (1964).
inline double StoppingPower(double e, const MaterialConstants& m) {
  if (e < 0.05) e = 0.05;
  return m.bethe_z / (m.material.a * e) * std::log(1.166 * (e + m.j_085) / m.j);
}

// Elastic cross-section in cm2: the fit to Mott cross-sections of R. Browning
// et al., J. Appl. Phys. 76 (1994) 2016.
inline double MottCrossSection(double e, const MaterialConstants& m) {
  const double u = std::log(8 * e * m.z_pow_minus_133) / std::log(10.0);
  return m.mott_numerator / ((e + m.mott_sqrt_e * std::sqrt(e)) * (1 - m.mott_exp * std::exp(-u * u)));
}

// Elastic mean free path in angstrom.
inline double MeanFreePath(double e, const MaterialConstants& m) {
  return m.material.a / (MottCrossSection(e, m) * m.material.rho * 6e15);
}

// The energy at which an electron counts as absorbed: 0.5 keV for beams above
// 5 keV, 0.05 keV otherwise.
inline double MinimumEnergy(double e0) { return e0 > 5 ? 0.5 : 0.05; }

}  // namespace mcphysics
