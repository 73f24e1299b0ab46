/*
 * Derives a run's fixed gas and specimen constants from the store's converted numbers, so texts
 * must be converted beforehand. Later fields build on earlier ones, so the order of assignments
 * matters.
 */
#include "gaspath/engine/gas_physics.h"

#include <cmath>

#include "gaspath/engine/gas_parameter_store.h"

namespace vapormc {

GasRunConstants ComputeGasRunConstants(const GasParameterStore& params, double l_a) {
  GasRunConstants c;
  c.e0 = params.run.eo;
  c.zg = params.gas.zg;
  c.ag = 2.01 * c.zg;
  c.jg = GasIonisationEnergy(c.zg);
  c.bethe_zg = 78500 * c.zg;
  c.jg_085 = 0.85 * c.jg;
  // Scales the 760 Torr density linearly with pressure: 1.286 g/l at 2 Torr gives about 3.38e-6
  // g/cm3. It must not be zero, as nfac divides by it.
  c.rho_g = (params.gas.rho_gl / 1000) * params.gas.p / 760;
  c.l_a = l_a;
  c.alpha0_g = 0.00343 * std::pow(c.zg, 0.67);
  c.kel = GasElasticPrefactor(c.e0, c.zg);
  c.nfac = c.ag * 1e8 / (c.rho_g * 6e23);
  c.rho_zg = c.rho_g * c.zg;
  c.emin_g = mcphysics::MinimumEnergy(c.e0);
  c.emin_b = 0.05;
  c.bin_r = l_a / 100;
  c.f = params.run.f;
  c.specimen = mcphysics::ConstantsOf(simcore::MaterialOf(params.specimen));
  return c;
}

// Zg of exactly 10 takes the polynomial; air's 7.2 gives about 0.0859 keV.
double GasIonisationEnergy(double zg) {
  if (zg > 10) return 9.76 * zg * 0.001;
  return (10.56 * zg + 0.225 * zg * zg - 0.00473 * zg * zg * zg) * 0.001;
}

double GasElasticPrefactor(double e, double zg) {
  const double relativistic = (e + 511) / (e + 1022);
  return zg * zg * 12.56 * 5.21e-21 * (relativistic * relativistic);
}

}  // namespace vapormc
