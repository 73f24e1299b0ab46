#include "depthdist/engine/depth_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace depthmc {
namespace {

mcphysics::MaterialConstants Element(double z, double a, double rho) { return mcphysics::ConstantsOf({z, a, rho}); }

TEST(DepthModel, MeanIonisationEnergyIsTheBergerSeltzerForm) {
  for (const double z : {1.0, 6.0, 14.0, 29.0, 79.0, 92.0}) {
    const double expected = (9.76 * z + 58.5 * std::pow(z, -0.19)) * 0.001;
    EXPECT_NEAR(MeanIonisationEnergy(z), expected, 1e-15) << "Z " << z;
  }
}

TEST(DepthModel, BackscatterYieldMatchesMeasuredCoefficients) {
  // Measured bulk coefficients at normal incidence, 10 to 30 keV (Heinrich
  // 1966; Bishop 1966); the fit reproduces them to about 0.03.
  struct Case {
    double z, measured;
  };
  constexpr Case kCases[] = {{6, 0.06}, {13, 0.15}, {29, 0.30}, {47, 0.40}, {79, 0.50}};
  for (const Case& c : kCases)
    for (const double e0 : {10.0, 20.0, 30.0})
      EXPECT_NEAR(BackscatterYield(e0, c.z), c.measured, 0.035) << "Z " << c.z << " at " << e0 << " kV";
}

TEST(DepthModel, BetheRangeAgreesWithAFineIntegration) {
  struct Case {
    double z, a, rho, e0;
  };
  constexpr Case kCases[] = {{14, 28.0855, 2.33, 10}, {29, 63.546, 8.96, 20}, {79, 196.967, 19.32, 30},
                             {6, 12.011, 2.25, 1}, {92, 238.029, 19.05, 500}};
  for (const Case& c : kCases) {
    const mcphysics::MaterialConstants m = Element(c.z, c.a, c.rho);
    // Midpoint rule on 200000 intervals; Simpson's 20 intervals agree within
    // 1 % because 1/S is smooth above the 0.05 keV clamp.
    constexpr int kFine = 200000;
    double fine = 0;
    for (int k = 0; k < kFine; ++k) fine += c.e0 / kFine / mcphysics::StoppingPower((k + 0.5) * c.e0 / kFine, m);
    EXPECT_NEAR(BetheRange(c.e0, m) / fine, 1, 0.01) << "Z " << c.z << " at " << c.e0 << " kV";
  }
}

TEST(DepthModel, EnergyTableAveragesTheRungeKuttaEnergies) {
  const mcphysics::MaterialConstants m = Element(29, 63.546, 8.96);
  constexpr double kE0 = 20;
  const double h = BetheRange(kE0, m) / kSteps;
  const EnergyTable rk = RungeKuttaEnergies(kE0, h, m);
  const EnergyTable e = BuildEnergyTable(kE0, h, m);
  EXPECT_EQ(e[0], kE0);
  EXPECT_EQ(e[kSteps], 0);
  EXPECT_EQ(e[49], rk[49] / 2) << "E[50] is 0, so E[49] is half its Runge-Kutta value";
  for (int i = 1; i < 49; ++i) EXPECT_EQ(e[i], (rk[i] + rk[i + 1]) / 2) << "step " << i;
  for (int i = 1; i <= kSteps; ++i) EXPECT_LT(rk[i], rk[i - 1]) << "step " << i;
  // 50 mass steps of R/50 use up the energy: the range and the integration agree.
  EXPECT_NEAR(rk[kSteps], 0, 0.02 * kE0);
  EXPECT_GT(e[49], 0);
}

TEST(DepthModel, PhotonNormIsFiniteAtTheEdge) {
  struct Case {
    double e0, ec, expected;
  };
  const Case kCases[] = {
      {5, 5, 0},                                                // E0 on the edge: Q(E0) = 0, no dots
      {5.2, 5, 1 / IonisationWeight(5.2, 5)},                   // F limited to 1 close to the edge
      {20, 1.8389, (1.5 / 19.1611 + 0.65) / IonisationWeight(20, 1.8389)},
  };
  for (const Case& c : kCases)
    EXPECT_DOUBLE_EQ(PhotonNorm(c.e0, c.ec), c.expected) << "E0 " << c.e0 << ", Ec " << c.ec;
}

TEST(DepthModel, DepthBinRoundsHalfStepsUpAndStaysInside) {
  struct Case {
    double z_over_s;
    int bin;
  };
  constexpr Case kCases[] = {{0, 0}, {0.49, 0}, {0.5, 1}, {1.5, 2}, {49.5, 50}, {50, 50}, {57, 50}};
  constexpr double kStep = 0.25;  // exact in binary, so z/s is the tabled value
  for (const Case& c : kCases) EXPECT_EQ(DepthBin(c.z_over_s * kStep, kStep), c.bin) << "z/s " << c.z_over_s;
  EXPECT_EQ(DepthBin(0, 0), 0) << "a step of length 0";
  EXPECT_EQ(DepthBin(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()), 0);
}

TEST(DepthModel, SmoothingRunsAscendingOverBins2To48) {
  DepthBins b{};
  b[1] = 8;
  b[10] = 16;
  b[49] = 4;
  b[50] = 2;
  SmoothDepthBins(b);
  EXPECT_EQ(b[1], 8);
  EXPECT_EQ(b[2], 2);    // (8 + 0 + 0) / 4
  EXPECT_EQ(b[3], 0.5);  // the smoothed b[2] carries on
  EXPECT_EQ(b[9], (b[8] + 16) / 4);
  EXPECT_EQ(b[10], (b[9] + 32) / 4);
  EXPECT_EQ(b[48], (b[47] + 4) / 4);
  EXPECT_EQ(b[49], 4);
  EXPECT_EQ(b[50], 2);
  EXPECT_EQ(b[0], 0);
}

}  // namespace
}  // namespace depthmc
