/*
 * Checks the gas physics against values worked out by hand: the constants fixed at the start of a
 * run, the free paths, and the energy and angle after a collision. The constants come first, since
 * the other functions take them as an argument. Energies are in keV and lengths in angstrom, while
 * densities are per cubic centimetre, which is where the factors 1e8 and 1e-8 come from.
 */
#include "gaspath/engine/gas_physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/tests/gas_test_runs.h"

namespace vapormc {
namespace {

constexpr double kMm = 1e7;  // angstrom

// The path is passed apart from the parameters and in angstrom, so the caller converts the
// millimetres of gas.l.
GasRunConstants DefaultConstants() {
  GasParameterStore params;
  return ComputeGasRunConstants(params, params.gas.l * kMm);
}

TEST(GasPhysics, DefaultMeanFreePathsAt10kV) {
  // Air at 2 Torr: about 10.6 mm elastic and 15.1 mm inelastic, 6.2 mm in
  // all, so a primary meets about three collisions on the 20 mm path. The
  // tolerance is the last digit quoted.
  const GasRunConstants c = DefaultConstants();
  const GasFreePaths paths = FreePathsInGas(10, c.kel, c);
  EXPECT_NEAR(paths.elastic / kMm, 10.6, 0.05);
  EXPECT_NEAR(paths.inelastic / kMm, 15.1, 0.05);
  // Collision rates add, so the paths combine as inverses: 10.6 * 15.1 / (10.6 + 15.1) = 6.2 mm.
  // For the same reason the elastic probability has the inelastic path in its numerator, here
  // about 15.1 / 25.7 = 0.59.
  EXPECT_NEAR(GasMeanFreePath(10, c.kel, c) / kMm, 6.2, 0.1);
  EXPECT_NEAR(GasElasticProbability(10, c.kel, c), paths.inelastic / (paths.elastic + paths.inelastic), 1e-12);
}

TEST(GasPhysics, RunConstantsOfTheDefaults) {
  const GasRunConstants c = DefaultConstants();
  EXPECT_DOUBLE_EQ(c.ag, 2.01 * 7.2);
  // The density scales linearly with pressure from its value at 760 Torr: at 2 Torr it is about
  // 3.38e-6.
  EXPECT_DOUBLE_EQ(c.rho_g, 1.286e-3 * 2 / 760);
  EXPECT_DOUBLE_EQ(c.l_a, 20 * kMm);
  EXPECT_DOUBLE_EQ(c.bin_r, 20 * kMm / 100);
  EXPECT_DOUBLE_EQ(c.nfac, c.ag * 1e8 / (c.rho_g * 6e23));
  EXPECT_DOUBLE_EQ(c.kel, GasElasticPrefactor(10, 7.2));
  EXPECT_DOUBLE_EQ(c.specimen.material.z, 13);
  EXPECT_DOUBLE_EQ(c.specimen.material.rho, 2.69);
}

TEST(GasPhysics, IonisationEnergySwitchesAboveZg10) {
  struct Case {
    double zg, jg;
  };
  constexpr Case kCases[] = {
      {10, (105.6 + 22.5 - 4.73) * 0.001},  // the polynomial up to 10 itself
      {10.1, 9.76 * 10.1 * 0.001},
      {7.2, (10.56 * 7.2 + 0.225 * 7.2 * 7.2 - 0.00473 * 7.2 * 7.2 * 7.2) * 0.001},
      {18, 9.76 * 18 * 0.001},
  };
  for (const Case& c : kCases) EXPECT_NEAR(GasIonisationEnergy(c.zg), c.jg, 1e-12) << "Zg " << c.zg;
}

// 5 itself still has the low end energy in the gas and 5.01 the high one. The end energy emin_b
// stays at 0.05 whatever the beam energy.
TEST(GasPhysics, EndEnergiesSwitchAbove5kV) {
  struct Case {
    const char* eo;
    double emin_g;
  };
  constexpr Case kCases[] = {{"5", 0.05}, {"5.01", 0.5}, {"0.5", 0.05}, {"500", 0.5}};
  for (const Case& c : kCases) {
    const GasParameterStore params = testing::Conditions(c.eo, "2", "20");
    const GasRunConstants constants = ComputeGasRunConstants(params, 20 * kMm);
    EXPECT_EQ(constants.emin_g, c.emin_g) << "E0 " << c.eo;
    EXPECT_EQ(constants.emin_b, 0.05) << "E0 " << c.eo;
  }
}

TEST(GasPhysics, InelasticLossRunsFromATenthOfAPercentToHalf) {
  using mcphysics::RandomTable;
  struct Case {
    double r2, fraction, tolerance;
  };
  // The rows agree with 1 / (1000 - 998 r2). The largest table value gives about 0.496 instead of
  // 0.5, hence the wide tolerance of that row.
  const Case kCases[] = {
      {RandomTable::Uniform(0), 0.001, 1e-7},
      {RandomTable::Uniform(32767), 0.5, 0.02},  // r2 stops 1/65536 short of 1
      {0.5, 1.0 / 501, 1e-12},
  };
  const GasRunConstants c = DefaultConstants();
  for (const Case& k : kCases) {
    EXPECT_NEAR(InelasticLossFraction(k.r2), k.fraction, k.tolerance) << "r2 " << k.r2;
    // r1 = 0.999 is above every elastic share: an inelastic event.
    const GasCollision collision = CollideInGas(10, 1000, {0.999, k.r2, 0.5}, 0.6, c);
    EXPECT_DOUBLE_EQ(collision.e_after, 10 - 10 * InelasticLossFraction(k.r2)) << "r2 " << k.r2;
    // Even a loss of half the energy turns the electron by only about 45 degrees at 10 keV, so an
    // inelastic event goes forward.
    EXPECT_GT(collision.angle.cos_theta, 0) << "r2 " << k.r2;
  }
}

// r1 is compared with the elastic probability, 0.6 here: an equal value is still elastic, and
// 0.6000001 is inelastic. An elastic event loses energy continuously along the step, where 1e-8
// turns angstrom into centimetres. An inelastic one loses a fraction of its energy, whatever the
// step's length.
TEST(GasPhysics, TheStepsUniformChoosesTheEvent) {
  const GasRunConstants c = DefaultConstants();
  const double s = 5 * kMm;
  const GasCollision elastic = CollideInGas(10, s, {0.6, 0.3, 0.5}, 0.6, c);
  EXPECT_DOUBLE_EQ(elastic.e_after, 10 - GasStoppingPower(10, c) * s * c.rho_g * 1e-8);
  EXPECT_DOUBLE_EQ(elastic.angle.cos_theta, mcphysics::ScreenedScatteringAngle(c.alpha0_g, 10, 1, 0.3).cos_theta);
  const GasCollision inelastic = CollideInGas(10, s, {0.6000001, 0.3, 0.5}, 0.6, c);
  EXPECT_DOUBLE_EQ(inelastic.e_after, 10 * (1 - InelasticLossFraction(0.3)));
  const double f = InelasticLossFraction(0.3);
  EXPECT_DOUBLE_EQ(inelastic.angle.sin_theta * inelastic.angle.sin_theta, 2 * f / (10.0 / 511 + 2 - 10 * f / 511));
}

// Below 0.05 keV the value is held at the one for 0.05, so the two results must be equal exactly,
// not just nearly. Above it the stopping power falls as the energy rises.
TEST(GasPhysics, StoppingPowerRaisesLowEnergiesTo50eV) {
  const GasRunConstants c = DefaultConstants();
  EXPECT_EQ(GasStoppingPower(0.01, c), GasStoppingPower(0.05, c));
  EXPECT_GT(GasStoppingPower(0.05, c), GasStoppingPower(1, c));
  EXPECT_GT(GasStoppingPower(1, c), 0);
}

}  // namespace
}  // namespace vapormc
