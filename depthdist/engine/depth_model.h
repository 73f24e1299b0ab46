// The plural-scattering model of DEPTHMC: run constants, step energies,
// ionisation weight and depth bins. Energies in keV, depths in micrometre.
#pragma once

#include <array>

#include "physics/material.h"

namespace depthmc {

inline constexpr int kSteps = 50;         // steps of every trajectory
inline constexpr int kBins = kSteps + 1;  // depth bins 0 to 50

// Mean energy of step i (0 to 49) in E[i]; E[50] is 0.
using EnergyTable = std::array<double, kSteps + 1>;
// Generated intensity by depth bin, arbitrary units.
using DepthBins = std::array<double, kBins>;

// J = (9.76 Z + 58.5 Z^-0.19) x 0.001 keV (Berger and Seltzer 1964), the J
// of mcphysics::StoppingPower.
double MeanIonisationEnergy(double z);

// Backscatter coefficient of a bulk element at normal incidence, the fit of
// H.-J. Hunger and L. Kuechler, Phys. Stat. Sol. (a) 56 (1979) K45.
double BackscatterYield(double e0, double z);

// The screening parameter a of the plural-scattering angle tan(theta/2) =
// a (1/sqrt(R) - 1) E0/E, fitted so that the model returns the yield eta.
double ScatteringParameter(double eta);

// Bethe range in g/cm2: Simpson's rule with 20 intervals over 1/S from 0 to
// E0, S being StoppingPower (raised to its 0.05 keV clamp at E = 0).
double BetheRange(double e0, const mcphysics::MaterialConstants& m);

// The energy after each of 50 mass steps h, by fourth-order Runge-Kutta
// integration of dE = -S(E) dh from E[0] = E0.
EnergyTable RungeKuttaEnergies(double e0, double h, const mcphysics::MaterialConstants& m);

// The step energies a trajectory uses: the Runge-Kutta energies with E[50]
// set to 0 and E[1..49] each averaged with the following (unaveraged) value,
// so that E[i] is the mean energy over step i. E[0] stays E0.
EnergyTable BuildEnergyTable(double e0, double h, const mcphysics::MaterialConstants& m);

// Ionisation weight ln(E/Ec) / (E Ec) of an edge Ec at energy E.
double IonisationWeight(double e, double ec);

// The scale of the photon-dot test of a line: F/Q(E0, Ec) with F = 1.5 /
// (E0 - Ec + 1) + 0.65, at most 1. When E0 equals the edge, Q(E0) is 0 and no
// step is above the edge, so no dot can be drawn: the scale is then 0.
double PhotonNorm(double e0, double ec);

// The bin of a step that starts at depth z (step length s): RoundHalfUp(z/s)
// held to 0..50, so a start at exactly half a step goes to bin 1; 0 when
// z/s is not a number.
int DepthBin(double z, double s);
// The same from the ratio v = z / s.
int DepthBinOfRatio(double v);

// The run's smoothing: b[i] = (b[i-1] + 2 b[i] + b[i+1]) / 4 for i = 2..48 in
// ascending order, b[i-1] already smoothed; bins 0, 1, 49 and 50 unchanged.
void SmoothDepthBins(DepthBins& bins);

}  // namespace depthmc
