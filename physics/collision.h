// The random reads of a trajectory as each generator computes them. The
// table keeps the functions of its entries and the classic maths; the
// counter generator's trajectories take the lane maths, so that one run alone
// gives the doubles it gives in a vector lane, and a collision's uniforms
// from a block of their own, as the lanes draw them.
#pragma once

#include <array>

#include "physics/counter_random.h"
#include "physics/entry_powers.h"
#include "physics/lane_maths.h"
#include "physics/material.h"
#include "physics/random_table.h"
#include "physics/scattering.h"

namespace mcphysics {

// ln u of a first flight's uniform u.
inline double FirstFlightLogUniform(RandomTable& random) { return random.NextFirstFlightLogUniform(); }
inline double FirstFlightLogUniform(CounterRandom& random) { return LogOneLane(random.NextUniform()); }

// One elastic collision with continuous energy loss in material m of an
// electron of energy e at (x, y, z) moving along `dir`; `powers` holds m's
// r2^beta by table entry.
inline LaneCollision Collide(const MaterialConstants& m, EntryPowers& powers, RandomTable& random, double e,
                             Direction dir, double x, double y, double z) {
  const auto r = random.NextCollisionTriple();
  const double s = -MeanFreePath(e, m) * r.ln_r1;
  const ScatteringAngle angle = ScreenedScatteringAngleOfPower(m.alpha0, e, powers.Of(r), r.r2);
  const Direction turned = TurnDirection(dir, angle, r.cos_phi, r.sin_phi);
  return {s,
          turned,
          x + s * turned.cx,
          y + s * turned.cy,
          z + s * turned.cz,
          e - StoppingPower(e, m) * s * m.material.rho * 1e-8};
}
inline LaneCollision Collide(const MaterialConstants& m, EntryPowers&, CounterRandom& random, double e,
                             Direction dir, double x, double y, double z) {
  const std::array<double, 4> r = random.NextBlock();
  return CollideOneLane(m, e, dir, x, y, z, r[0], r[1], r[2]);
}

}  // namespace mcphysics
