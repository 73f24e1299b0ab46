// One elastic collision with continuous energy loss computed in SIMD lanes,
// each lane an electron of its own: the Mott mean free path, the step, the
// screened-Rutherford angle, the turned direction, the new position and the
// energy after the step's loss. The formulas are those of material.h and
// scattering.h in the same order; log, exp, sin and cos are Highway's vector
// maths, so the results depend on the instruction set the code is compiled
// for, never on how many lanes are used.
//
// Included once per target by the translation units that compile for every
// target (foreach_target.h); they are built with -ffp-contract=off, so a
// product and a sum are only fused where the maths library asks for it.

#if defined(MCPHYSICS_LANE_MATHS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MCPHYSICS_LANE_MATHS_INL_H_
#undef MCPHYSICS_LANE_MATHS_INL_H_
#else
#define MCPHYSICS_LANE_MATHS_INL_H_
#endif

#include <hwy/contrib/math/math-inl.h>
#include <hwy/highway.h>

#include "physics/material.h"

HWY_BEFORE_NAMESPACE();
namespace mcphysics {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// The constants of the material each lane is in.
template <class D>
struct LaneMaterial {
  using V = hn::Vec<D>;
  V a, rho, j, j_085, bethe_z, alpha0, beta, z_pow_minus_133, mott_numerator, mott_sqrt_e, mott_exp;
};

// The same material in every lane.
template <class D>
HWY_INLINE LaneMaterial<D> BroadcastMaterial(D d, const MaterialConstants& m) {
  return {hn::Set(d, m.material.a),  hn::Set(d, m.material.rho), hn::Set(d, m.j),
          hn::Set(d, m.j_085),       hn::Set(d, m.bethe_z),      hn::Set(d, m.alpha0),
          hn::Set(d, m.beta),        hn::Set(d, m.z_pow_minus_133), hn::Set(d, m.mott_numerator),
          hn::Set(d, m.mott_sqrt_e), hn::Set(d, m.mott_exp)};
}

// An electron in each lane: energy (keV), direction cosines and position
// (angstrom) within its layer.
template <class D>
struct LaneElectron {
  using V = hn::Vec<D>;
  V e, cx, cy, cz, x, y, z;
};

// What a collision gives each lane: the step length s, the direction after
// the turn, the step's end and the energy after the loss along s.
template <class D>
struct LaneStep {
  using V = hn::Vec<D>;
  V s, cx, cy, cz, x, y, z, e;
};

template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneMeanFreePath(D d, const LaneMaterial<D>& m, V e) {
  const V u = hn::Div(hn::Log(d, hn::Mul(hn::Mul(hn::Set(d, 8.0), e), m.z_pow_minus_133)),
                      hn::Set(d, 2.302585092994046));
  const V one = hn::Set(d, 1.0);
  const V cross = hn::Div(m.mott_numerator,
                          hn::Mul(hn::Add(e, hn::Mul(m.mott_sqrt_e, hn::Sqrt(e))),
                                  hn::Sub(one, hn::Mul(m.mott_exp, hn::Exp(d, hn::Neg(hn::Mul(u, u)))))));
  return hn::Div(m.a, hn::Mul(hn::Mul(cross, m.rho), hn::Set(d, 6e15)));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneStoppingPower(D d, const LaneMaterial<D>& m, V e) {
  e = hn::Max(e, hn::Set(d, 0.05));
  return hn::Mul(hn::Div(m.bethe_z, hn::Mul(m.a, e)),
                 hn::Log(d, hn::Div(hn::Mul(hn::Set(d, 1.166), hn::Add(e, m.j_085)), m.j)));
}

// One collision of every lane from the uniforms r1 (step), r2 (polar angle)
// and r3 (azimuth), each in (0, 1).
template <class D, class V = hn::Vec<D>>
HWY_INLINE LaneStep<D> LaneCollide(D d, const LaneMaterial<D>& m, const LaneElectron<D>& p, V r1, V r2, V r3) {
  const V one = hn::Set(d, 1.0);
  const V s = hn::Neg(hn::Mul(LaneMeanFreePath(d, m, p.e), hn::Log(d, r1)));

  const V alpha = hn::Div(m.alpha0, p.e);
  const V r2_pow_beta = hn::Exp(d, hn::Mul(m.beta, hn::Log(d, r2)));
  const V cos_theta =
      hn::Sub(one, hn::Div(hn::Mul(hn::Mul(hn::Set(d, 2.0), alpha), r2_pow_beta), hn::Sub(hn::Add(one, alpha), r2)));
  const V sin_theta = hn::Sqrt(hn::Sub(one, hn::Mul(cos_theta, cos_theta)));

  const V phi = hn::Mul(hn::Set(d, 6.2831853), r3);
  const V cos_phi = hn::Cos(d, phi);
  const V sin_phi = hn::Sin(d, phi);

  // A direction with cz exactly 0 is taken as cz = 1e-6 so the turn is defined.
  const V cz = hn::IfThenElse(hn::Eq(p.cz, hn::Zero(d)), hn::Set(d, 1e-6), p.cz);
  const V an = hn::Div(hn::Neg(p.cx), cz);
  const V am = hn::Div(one, hn::Sqrt(hn::Add(one, hn::Mul(an, an))));
  const V v1 = hn::Mul(am, sin_theta);
  const V v2 = hn::Mul(hn::Mul(an, am), sin_theta);
  const V ncx = hn::Add(hn::Add(hn::Mul(p.cx, cos_theta), hn::Mul(v1, cos_phi)), hn::Mul(hn::Mul(p.cy, v2), sin_phi));
  const V ncy = hn::Add(hn::Mul(p.cy, cos_theta), hn::Mul(sin_phi, hn::Sub(hn::Mul(cz, v1), hn::Mul(p.cx, v2))));
  const V ncz = hn::Sub(hn::Add(hn::Mul(cz, cos_theta), hn::Mul(v2, cos_phi)), hn::Mul(hn::Mul(p.cy, v1), sin_phi));

  const V loss = hn::Mul(hn::Mul(hn::Mul(LaneStoppingPower(d, m, p.e), s), m.rho), hn::Set(d, 1e-8));
  return {s,
          ncx,
          ncy,
          ncz,
          hn::Add(p.x, hn::Mul(s, ncx)),
          hn::Add(p.y, hn::Mul(s, ncy)),
          hn::Add(p.z, hn::Mul(s, ncz)),
          hn::Sub(p.e, loss)};
}

}  // namespace HWY_NAMESPACE
}  // namespace mcphysics
HWY_AFTER_NAMESPACE();

#endif  // MCPHYSICS_LANE_MATHS_INL_H_
