// The lane maths of one electron: the collision of lane_maths-inl.h on a
// single lane, dispatched at run time to the best instruction set the CPU
// has, the same one the batch engines pick. A trajectory run one at a time
// through these functions gives the very doubles it gives in a vector lane.
#pragma once

#include "physics/material.h"
#include "physics/scattering.h"

namespace mcphysics {

// The factors of a material that the lane maths take (LaneMaterial in
// lane_maths-inl.h): those of MaterialConstants arranged to divide less.
struct LaneFactors {
  double mfp_factor, bethe_over_a, log_factor, j_085, rho, alpha0, beta, z_pow_minus_133, mott_sqrt_e, mott_exp;
};

inline LaneFactors FactorsOf(const MaterialConstants& m) {
  return {m.material.a / (m.mott_numerator * m.material.rho * 6e15),
          m.bethe_z / m.material.a,
          1.166 / m.j,
          m.j_085,
          m.material.rho,
          m.alpha0,
          m.beta,
          m.z_pow_minus_133,
          m.mott_sqrt_e,
          m.mott_exp};
}

// A collision's outcome: step length s (angstrom), the turned direction, the
// step's end and the energy after the loss along s (keV).
struct LaneCollision {
  double s = 0;
  Direction dir;
  double x = 0, y = 0, z = 0;
  double e = 0;
};

// One collision at energy e (keV) of an electron at (x, y, z) moving along
// `dir` in material m, from the uniforms r1, r2, r3 in (0, 1).
LaneCollision CollideOneLane(const MaterialConstants& m, double e, Direction dir, double x, double y, double z,
                             double r1, double r2, double r3);

// ln u of the lane maths, for u > 0.
double LogOneLane(double u);

// The cosine and sine of the azimuth 6.2831853 r3 of the lane maths, for r3
// in (0, 1).
struct LaneAzimuthValue {
  double cos_phi, sin_phi;
};
LaneAzimuthValue AzimuthOneLane(double r3);

// The name of the instruction set the lane maths run on here, such as "AVX2".
const char* LaneMathsTarget();

}  // namespace mcphysics
