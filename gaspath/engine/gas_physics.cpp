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
  c.rho_g = (params.gas.rho_gl / 1000) * params.gas.p / 760;
  c.l_a = l_a;
  c.alpha0_g = 0.00343 * std::pow(c.zg, 0.67);
  c.kel = GasElasticPrefactor(c.e0, c.zg);
  c.nfac = c.ag * 1e8 / (c.rho_g * 6e23);
  c.emin_g = mcphysics::MinimumEnergy(c.e0);
  c.emin_b = 0.05;
  c.bin_r = l_a / 100;
  c.f = params.run.f;
  c.specimen = mcphysics::ConstantsOf(simcore::MaterialOf(params.specimen));
  return c;
}

double GasIonisationEnergy(double zg) {
  if (zg > 10) return 9.76 * zg * 0.001;
  return (10.56 * zg + 0.225 * zg * zg - 0.00473 * zg * zg * zg) * 0.001;
}

double GasElasticPrefactor(double e, double zg) {
  const double relativistic = (e + 511) / (e + 1022);
  return zg * zg * 12.56 * 5.21e-21 * (relativistic * relativistic);
}

GasFreePaths FreePathsInGas(double e, double k, const GasRunConstants& c) {
  const double alpha = c.alpha0_g / e;
  const double sigma_el = k / (e * e * alpha * (1 + alpha));
  return {c.nfac / sigma_el, c.ag * e * e * 2.55 / (c.rho_g * c.zg)};
}

double GasMeanFreePath(double e, double k, const GasRunConstants& c) { return FreePathsInGas(e, k, c).Total(); }

double GasElasticProbability(double e, double k, const GasRunConstants& c) {
  return FreePathsInGas(e, k, c).ElasticShare();
}

double GasStoppingPower(double e, const GasRunConstants& c) {
  if (e < 0.05) e = 0.05;
  return 78500 * c.zg / (c.ag * e) * std::log(1.166 * (e + 0.85 * c.jg) / c.jg);
}

mcphysics::ScatteringAngle InelasticScatteringAngle(double e, double f) {
  const double sin2 = 2 * f / (e / 511 + 2 - e * f / 511);
  return {std::sqrt(1 - sin2), std::sqrt(sin2)};
}

GasCollision CollideInGas(double e, double s, const mcphysics::UniformTriple& r, double elastic_share,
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
