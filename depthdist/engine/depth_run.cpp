/*
 * Sets up a DepthRun in two stages. PrepareDepthRun derives what depends on the specimen and beam
 * and clears all results; StartLine then sets what depends on one line's edge. StartLine reads the
 * constants and energies, so it must come second, and it leaves the bins and counts as they are.
 */
#include "depthdist/engine/depth_run.h"

#include <cmath>

#include "simcore/angles.h"

namespace depthmc {

DepthGeometry ComputeDepthGeometry(int width, int height, double step_um) {
  return {static_cast<int>(std::floor(width / 2.0)), static_cast<int>(std::floor(0.15 * height)),
          width * 0.01 / step_um};
}

DepthConstants ComputeDepthConstants(const DepthRunInput& input) {
  DepthConstants c;
  c.material = mcphysics::ConstantsOf(input.specimen);
  c.e0 = input.e0;
  c.j = c.material.j;
  c.eta = BackscatterYield(input.e0, input.specimen.z);
  c.a = ScatteringParameter(c.eta);
  c.range = BetheRange(input.e0, c.material);
  c.mass_step = c.range / kSteps;
  // 500000 is 50 steps times 10000 um per cm: a mass step of 0.00000468 g/cm2 at 2.34 g/cm3 gives
  // 1 um.
  c.range_um = c.mass_step * 500000 / input.specimen.rho;
  c.step_um = c.range_um / kSteps;
  const double t = simcore::DegreesToRadians(input.tilt);
  c.sin_t = std::sin(t);
  c.cos_t = std::cos(t);
  return c;
}

void PrepareDepthRun(DepthRun& run, const DepthRunInput& input, const LineRecords& lines, std::uint16_t seed,
                     int width, int height) {
  // Comes first, as the energy table and the geometry take their steps from it.
  run.constants = ComputeDepthConstants(input);
  run.energies = BuildEnergyTable(input.e0, run.constants.mass_step, run.constants.material);
  run.random.Fill(seed);
  run.geometry = ComputeDepthGeometry(width, height, run.constants.step_um);
  // Fill leaves the cursor where it was, so it is reset here.
  run.random.ResetCursor();
  run.lines = lines;
  for (LineRecord& line : run.lines) {
    line.planned = 0;
    line.done = 0;
    line.stored = {};
  }
  run.edge = 0;
  run.bins = {};
  run.photon_norm = 0;
  run.weights = {};
  run.backscattered = 0;
  run.done = 0;
  run.planned_sum = 0;
}

void StartLine(DepthRun& run, double ec) {
  run.edge = ec;
  run.photon_norm = PhotonNorm(run.constants.e0, ec);
  // Steps at or below the edge get 0, which keeps negative logarithms out of the weights.
  for (int i = 0; i < kSteps; ++i) run.weights[i] = run.energies[i] > ec ? IonisationWeight(run.energies[i], ec) : 0;
}

}  // namespace depthmc
