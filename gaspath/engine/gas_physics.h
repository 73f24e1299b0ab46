// Electron-gas interaction of the gas column: the run constants of a gas,
// elastic single scattering with a screened Rutherford cross-section,
// inelastic collisions with a discrete fractional energy loss, and the
// continuous loss on elastic steps. What runs at every collision is defined
// here to be inlined.
//
// Energies in keV, lengths in angstrom, cross-sections in cm2, densities in
// g/cm3 unless named otherwise, pressure in Torr.
#pragma once

#include <cmath>

#include "physics/material.h"
#include "physics/random_table.h"
#include "physics/scattering.h"

namespace vapormc {

class GasParameterStore;

// Constants of one run, fixed before its first primary.
struct GasRunConstants {
  double e0 = 0;        // primary energy, keV
  double zg = 0;        // effective atomic number of the gas
  double ag = 0;        // gas atomic weight 2.01 Zg, g/mol
  double jg = 0;        // gas mean ionisation energy, keV
  double bethe_zg = 0;  // 78500 Zg
  double jg_085 = 0;    // 0.85 Jg
  double rho_g = 0;     // gas density at the run's pressure, g/cm3
  double l_a = 0;       // gas path length, angstrom
  double alpha0_g = 0;  // gas screening numerator 0.00343 Zg^0.67, keV
  double kel = 0;       // elastic prefactor of the primaries, cm2 keV2
  double nfac = 0;      // Ag 1e8 / (rho_g 6e23), angstrom cm2
  double rho_zg = 0;    // rho_g Zg, of the inelastic mean free path
  double emin_g = 0;    // end energy of primaries in the gas, keV
  double emin_b = 0.05; // end energy in the specimen and of BSE in the gas, keV
  double bin_r = 0;     // beam-profile bin width L_A / 100, angstrom
  double f = 1;         // zooming-out factor of the specimen view
  mcphysics::MaterialConstants specimen;
};

// The constants of the store's converted numbers with the gas path l_a
// (angstrom: the path length, or the previous run's on the same scale).
GasRunConstants ComputeGasRunConstants(const GasParameterStore& params, double l_a);

// Gas mean ionisation energy in keV: 9.76 Zg x 0.001 above Zg 10, below it
// the polynomial (10.56 Zg + 0.225 Zg^2 - 0.00473 Zg^3) x 0.001.
double GasIonisationEnergy(double zg);

// Elastic prefactor Zg^2 x 12.56 x 5.21e-21 x ((E + 511) / (E + 1022))^2 in
// cm2 keV2, for an electron starting with energy e.
double GasElasticPrefactor(double e, double zg);

struct GasFreePaths {
  double elastic = 0;    // angstrom
  double inelastic = 0;  // angstrom
  double Total() const { return 1 / (1 / elastic + 1 / inelastic); }
  double ElasticShare() const { return Total() / elastic; }
};

// Elastic (screened Rutherford with prefactor k) and inelastic mean free
// paths at energy e.
inline GasFreePaths FreePathsInGas(double e, double k, const GasRunConstants& c) {
  const double alpha = c.alpha0_g / e;
  const double sigma_el = k / (e * e * alpha * (1 + alpha));
  return {c.nfac / sigma_el, c.ag * e * e * 2.55 / c.rho_zg};
}

// Total mean free path in angstrom.
inline double GasMeanFreePath(double e, double k, const GasRunConstants& c) {
  return FreePathsInGas(e, k, c).Total();
}
// The share of elastic events among all collisions.
inline double GasElasticProbability(double e, double k, const GasRunConstants& c) {
  return FreePathsInGas(e, k, c).ElasticShare();
}
// Energy-loss rate in keV per (g/cm2), the Bethe law of the specimen with the
// gas's Zg, Ag and Jg; energies below 0.05 keV are raised to 0.05 keV first.
inline double GasStoppingPower(double e, const GasRunConstants& c) {
  if (e < 0.05) e = 0.05;
  return c.bethe_zg / (c.ag * e) * std::log(1.166 * (e + c.jg_085) / c.jg);
}

// Fraction of the energy an inelastic collision removes, 1 / (1000 - 998 r2):
// from 0.1 % as r2 nears 0 to 50 % as it nears 1.
inline double InelasticLossFraction(double r2) { return 1 / (1000 - 998 * r2); }

// Polar angle of an inelastic collision at energy e losing the fraction f.
inline mcphysics::ScatteringAngle InelasticScatteringAngle(double e, double f) {
  const double sin2 = 2 * f / (e / 511 + 2 - e * f / 511);
  return {std::sqrt(1 - sin2), std::sqrt(sin2)};
}

struct GasCollision {
  mcphysics::ScatteringAngle angle;
  double e_after = 0;  // energy after the collision, keV
};

// One collision at energy e after a step s (angstrom) drawn from r.r1: the
// same r1 decides the event, inelastic when it exceeds the elastic share,
// so long steps end in elastic events. Only elastic steps lose energy
// continuously.
inline GasCollision CollideInGas(double e, double s, const mcphysics::UniformTriple& r, double elastic_share,
                                 const GasRunConstants& c) {
  if (r.r1 > elastic_share) {
    const double f = InelasticLossFraction(r.r2);
    return {InelasticScatteringAngle(e, f), e - e * f};
  }
  // The screened Rutherford angle is the specimen's law with exponent 1.
  return {mcphysics::ScreenedScatteringAngle(c.alpha0_g, e, 1.0, r.r2),
          e - GasStoppingPower(e, c) * s * c.rho_g * 1e-8};
}

}  // namespace vapormc
