// The state of a DEPTHMC run (constants, layout, line records, random table,
// tallies) and the preparation that starts every run.
#pragma once

#include <array>
#include <cstdint>

#include "depthdist/engine/depth_model.h"
#include "depthdist/engine/depth_random.h"
#include "depthdist/engine/xray_lines.h"
#include "physics/material.h"

namespace depthmc {

// What a run is computed from: a bulk element, the beam and the number N.
struct DepthRunInput {
  mcphysics::Material specimen{14, 28.0855, 2.34};
  double e0 = 10;    // beam voltage, kV (the primary energy in keV)
  double tilt = 0;   // specimen tilt, degrees
  int n = 19;        // trajectory number; lines run 8 N, 4 N and N trajectories
};

// Plot origin and scale: the beam enters at (x0, y0); one micrometre is
// `scale` pixels on both axes, so that the width spans two ranges.
struct DepthGeometry {
  int x0 = 0;
  int y0 = 0;
  double scale = 0;  // pixels per micrometre
};

DepthGeometry ComputeDepthGeometry(int width, int height, double step_um);

struct DepthConstants {
  mcphysics::MaterialConstants material;
  double e0 = 0;
  double j = 0;            // mean ionisation energy, keV
  double eta = 0;          // backscatter yield
  double a = 0;            // scattering parameter
  double range = 0;        // Bethe range, g/cm2
  double mass_step = 0;    // h = range / 50, g/cm2
  double range_um = 0;     // range in micrometre
  double step_um = 0;      // s = range_um / 50
  double sin_t = 0;
  double cos_t = 1;
};

DepthConstants ComputeDepthConstants(const DepthRunInput& input);

struct DepthRun {
  DepthConstants constants;
  EnergyTable energies{};
  DepthGeometry geometry;
  LineRecords lines{};
  DepthRandom random;
  // The line being run: its edge (keV), its distribution, the scale of its
  // photon-dot test and the ionisation weight of each step above the edge.
  double edge = 0;
  DepthBins bins{};
  double photon_norm = 0;
  std::array<double, kSteps> weights{};
  // Counts of the whole run: 13 N trajectories at most (three lines).
  std::int64_t backscattered = 0;
  std::int64_t done = 0;
  std::int64_t planned_sum = 0;  // planned counts of the lines started so far
};

// Starts a run: constants, energy table and layout from `input`, the line
// records `lines` with zero counts and distributions, the random table filled
// from `seed` with its cursor at 0, and zero tallies.
void PrepareDepthRun(DepthRun& run, const DepthRunInput& input, const LineRecords& lines, std::uint16_t seed,
                     int width, int height);

// The factor a E0 / E of step i's deflection tan(theta/2) = factor
// (1/sqrt(R) - 1) on the counter generator.
inline double DeflectionFactor(const DepthRun& run, int i) {
  return run.constants.a * run.constants.e0 / run.energies[i];
}

// Starts the trajectories of a line with edge ec (keV): its photon-dot
// scale and the ionisation weights of the steps above the edge.
void StartLine(DepthRun& run, double ec);

}  // namespace depthmc
