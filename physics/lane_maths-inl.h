// One elastic collision with continuous energy loss computed in SIMD lanes,
// each lane an electron of its own: the Mott mean free path, the step, the
// screened-Rutherford angle, the turned direction, the new position and the
// energy after the step's loss. The formulas are those of material.h and
// scattering.h, rearranged to divide less; log, exp, sin and cos are
// Highway's vector maths, so the results depend on the instruction set the code is compiled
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

#include "physics/lane_maths.h"
#include "physics/material.h"

HWY_BEFORE_NAMESPACE();
namespace mcphysics {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// ln x for the normal doubles the collisions take (uniforms from 2^-33,
// energies and their factors far from the subnormal range): Highway's log
// without its subnormal scaling.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneLog(D d, V x) {
  return hn::impl::Log<D, V, /*kAllowSubnormals=*/false>(d, x);
}

// LaneLog of one double, on one lane.
HWY_INLINE double LaneLogOf(double u) {
  const hn::CappedTag<double, 1> d1;
  return hn::GetLane(LaneLog(d1, hn::Set(d1, u)));
}

// The constants of the material each lane is in, arranged so that a
// collision divides as little as it can: besides the constants of
// MaterialConstants, a / (mott_numerator rho 6e15) for the mean free path,
// bethe_z / a and 1.166 / j for the stopping power.
template <class D>
struct LaneMaterial {
  using V = hn::Vec<D>;
  V mfp_factor, bethe_over_a, log_factor, j_085, rho, alpha0, beta, z_pow_minus_133, mott_sqrt_e, mott_exp;
};

// The same material in every lane.
template <class D>
HWY_INLINE LaneMaterial<D> BroadcastMaterial(D d, const mcphysics::LaneFactors& f) {
  return {hn::Set(d, f.mfp_factor), hn::Set(d, f.bethe_over_a),    hn::Set(d, f.log_factor),
          hn::Set(d, f.j_085),      hn::Set(d, f.rho),             hn::Set(d, f.alpha0),
          hn::Set(d, f.beta),       hn::Set(d, f.z_pow_minus_133), hn::Set(d, f.mott_sqrt_e),
          hn::Set(d, f.mott_exp)};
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

// The elastic mean free path (angstrom) of material.h's MeanFreePath.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneMeanFreePath(D d, const LaneMaterial<D>& m, V e) {
  const V u = hn::Mul(LaneLog(d, hn::Mul(hn::Mul(hn::Set(d, 8.0), e), m.z_pow_minus_133)),
                      hn::Set(d, 0.43429448190325176));  // 1 / ln 10
  const V one = hn::Set(d, 1.0);
  return hn::Mul(hn::Mul(hn::Add(e, hn::Mul(m.mott_sqrt_e, hn::Sqrt(e))),
                         hn::Sub(one, hn::Mul(m.mott_exp, hn::Exp(d, hn::Neg(hn::Mul(u, u)))))),
                 m.mfp_factor);
}

// The energy-loss rate (keV per g/cm2) of material.h's StoppingPower, with
// the reciprocal 1 / max(e, 0.05) given.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneStoppingPower(D d, const LaneMaterial<D>& m, V e, V inv_e) {
  return hn::Mul(hn::Mul(m.bethe_over_a, inv_e), LaneLog(d, hn::Mul(hn::Add(e, m.j_085), m.log_factor)));
}

// One collision of every lane from the uniforms r1 (step), r2 (polar angle)
// and r3 (azimuth), each in (0, 1).
template <class D, class V = hn::Vec<D>>
HWY_INLINE LaneStep<D> LaneCollide(D d, const LaneMaterial<D>& m, const LaneElectron<D>& p, V r1, V r2, V r3) {
  const V one = hn::Set(d, 1.0);
  const V s = hn::Neg(hn::Mul(LaneMeanFreePath(d, m, p.e), LaneLog(d, r1)));
  // The stopping power's floor of 0.05 keV lies at or below every absorption
  // energy, so a colliding electron is above it and 1 / e serves both laws.
  const V e_loss = hn::Max(p.e, hn::Set(d, 0.05));
  const V inv_e = hn::Div(one, e_loss);
  const V alpha = hn::Mul(m.alpha0, inv_e);
  const V r2_pow_beta = hn::Exp(d, hn::Mul(m.beta, LaneLog(d, r2)));
  const V cos_theta =
      hn::Sub(one, hn::Div(hn::Mul(hn::Mul(hn::Set(d, 2.0), alpha), r2_pow_beta), hn::Sub(hn::Add(one, alpha), r2)));
  const V sin_theta = hn::Sqrt(hn::Sub(one, hn::Mul(cos_theta, cos_theta)));

  const V phi = hn::Mul(hn::Set(d, 6.2831853), r3);
  const V cos_phi = hn::Cos(d, phi);
  const V sin_phi = hn::Sin(d, phi);

  // A direction with cz exactly 0 is taken as cz = 1e-6 so the turn is defined.
  const V cz = hn::IfThenElse(hn::Eq(p.cz, hn::Zero(d)), hn::Set(d, 1e-6), p.cz);
  // am = 1 / sqrt(1 + an^2) and an am for an = -cx / cz, from one root.
  const V root = hn::Div(one, hn::Sqrt(hn::Add(hn::Mul(p.cx, p.cx), hn::Mul(cz, cz))));
  const V am = hn::Mul(hn::Abs(cz), root);
  const V an_am = hn::Mul(hn::Neg(p.cx), hn::CopySign(root, cz));
  const V v1 = hn::Mul(am, sin_theta);
  const V v2 = hn::Mul(an_am, sin_theta);
  const V ncx = hn::Add(hn::Add(hn::Mul(p.cx, cos_theta), hn::Mul(v1, cos_phi)), hn::Mul(hn::Mul(p.cy, v2), sin_phi));
  const V ncy = hn::Add(hn::Mul(p.cy, cos_theta), hn::Mul(sin_phi, hn::Sub(hn::Mul(cz, v1), hn::Mul(p.cx, v2))));
  const V ncz = hn::Sub(hn::Add(hn::Mul(cz, cos_theta), hn::Mul(v2, cos_phi)), hn::Mul(hn::Mul(p.cy, v1), sin_phi));

  const V loss = hn::Mul(hn::Mul(hn::Mul(LaneStoppingPower(d, m, e_loss, inv_e), s), m.rho), hn::Set(d, 1e-8));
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
