/*
 * Holds the physics a run is built from, as functions without shared state. BackscatterYield feeds
 * ScatteringParameter, and a fraction of BetheRange serves as the mass step h of BuildEnergyTable.
 * IonisationWeight gives both the weight of a step and, taken at E0, the scale in PhotonNorm.
 */
#include "depthdist/engine/depth_model.h"

#include <algorithm>
#include <cmath>

#include "physics/round_half_up.h"

namespace depthmc {

double MeanIonisationEnergy(double z) { return mcphysics::ConstantsOf({z, 1, 1}).j; }

double BackscatterYield(double e0, double z) {
  const double m = 0.1382 - 0.9211 / std::sqrt(z);
  const double l = std::log(z);
  const double c = 0.1904 - 0.2236 * l + 0.1292 * l * l - 0.01491 * l * l * l;
  return std::pow(e0, m) * c;
}

double ScatteringParameter(double eta) {
  return 0.55108 * eta + 0.016697 - 0.96777 * eta * eta + 1.8864 * eta * eta * eta;
}

double BetheRange(double e0, const mcphysics::MaterialConstants& m) {
  constexpr int kIntervals = 20;
  double sum = 0;
  for (int k = 0; k <= kIntervals; ++k) {
    // Simpson weights 1, 4, 2, ..., 4, 1. The e0 / 60 below is a third of the interval e0 / 20, so
    // it must change with kIntervals.
    const double weight = k == 0 || k == kIntervals ? 1 : k % 2 == 1 ? 4 : 2;
    sum += weight / mcphysics::StoppingPower(k * e0 / kIntervals, m);
  }
  return e0 / 60 * sum;
}

EnergyTable RungeKuttaEnergies(double e0, double h, const mcphysics::MaterialConstants& m) {
  auto s = [&m](double e) { return mcphysics::StoppingPower(e, m); };
  EnergyTable e{};
  e[0] = e0;
  for (int i = 1; i <= kSteps; ++i) {
    const double prev = e[i - 1];
    // k1 to k4 are energy losses over the whole mass step, hence subtracted.
    const double k1 = s(prev) * h;
    const double k2 = s(prev - k1 / 2) * h;
    const double k3 = s(prev - k2 / 2) * h;
    const double k4 = s(prev - k3) * h;
    e[i] = prev - (k1 + 2 * k2 + 2 * k3 + k4) / 6;
  }
  return e;
}

EnergyTable BuildEnergyTable(double e0, double h, const mcphysics::MaterialConstants& m) {
  EnergyTable e = RungeKuttaEnergies(e0, h, m);
  // Set before the averaging, so E[49] becomes half its Runge-Kutta value.
  e[kSteps] = 0;
  // Ascending order matters: e[i + 1] must still be unaveraged when read.
  for (int i = 1; i < kSteps; ++i) e[i] = (e[i] + e[i + 1]) / 2;
  return e;
}

double IonisationWeight(double e, double ec) { return std::log(e / ec) / (e * ec); }

double PhotonNorm(double e0, double ec) {
  const double q0 = IonisationWeight(e0, ec);
  // Also covers an edge above E0, where the logarithm is negative.
  if (!(q0 > 0)) return 0;
  const double f = std::min(1.5 / (e0 - ec + 1) + 0.65, 1.0);
  return f / q0;
}

int DepthBin(double z, double s) { return DepthBinOfRatio(z / s); }

int DepthBinOfRatio(double v) {
  const double bin = mcphysics::RoundHalfUp(v);
  // A depth that is no number (a step of length 0 or infinity) must not
  // become an index: converting NaN to int is undefined.
  if (!(bin > 0)) return 0;
  // Capped while still a double, because converting infinity to int is undefined; a ratio of 73.2
  // gives 50.
  return static_cast<int>(std::min(bin, static_cast<double>(kSteps)));
}

void SmoothDepthBins(DepthBins& b) {
  // Works in place: bins 1 to 4 holding 4, 8, 4, 0 give b[2] = 6, then b[3] = (6 + 8 + 0) / 4 =
  // 3.5.
  for (int i = 2; i <= kSteps - 2; ++i) b[i] = (b[i - 1] + 2 * b[i] + b[i + 1]) / 4;
}

}  // namespace depthmc
