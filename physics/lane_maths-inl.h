// One elastic collision with continuous energy loss computed in SIMD lanes,
// each lane an electron of its own: the Mott mean free path, the step, the
// screened-Rutherford angle, the turned direction, the new position and the
// energy after the step's loss. The formulas are those of material.h and
// scattering.h, rearranged to divide less; log and exp are Highway's vector
// maths with cheaper range reductions, the azimuth's cosine and sine our own
// series, so the results depend on the instruction set the code is compiled
// for, never on how many lanes are used.
//
// Included once per target by the translation units that compile for every
// target (foreach_target.h); they are built with -ffp-contract=off, so a
// product and a sum are only fused where the code asks for it (MulAdd and
// its kin), the same way on one lane as on many.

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

// The double of the small non-negative integer held in each 64-bit lane,
// by way of the double 2^52 + k: cheaper than a general conversion.
template <class D, class VU>
HWY_INLINE hn::Vec<D> SmallIntegerToDouble(D d, VU k) {
  const hn::RebindToUnsigned<D> du;
  return hn::Sub(hn::BitCast(d, hn::Or(k, hn::Set(du, 0x4330000000000000ull))), hn::Set(d, 4503599627370496.0));
}

// ln x for the normal doubles the collisions take (uniforms from 2^-33,
// energies and their factors far from the subnormal range): Highway's log
// (x = 2^k y with y in [sqrt(2)/2, sqrt(2)), a polynomial of (y - 1) / (y +
// 1)), its exponent k read from the bits without a general conversion.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneLog(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  using VU = hn::Vec<decltype(du)>;
  // Moving the exponent field by that of sqrt(2)/2 puts y's range on a
  // power of two: the biased exponent of x / (sqrt(2)/2), and the bits of y.
  const VU bits = hn::Add(hn::BitCast(du, x), hn::Set(du, 0x3FF0000000000000ull - 0x3FE6A09E00000000ull));
  const V k = hn::Sub(SmallIntegerToDouble(d, hn::ShiftRight<52>(bits)), hn::Set(d, 1023.0));
  const V y = hn::Or(hn::And(x, hn::BitCast(d, hn::Set(du, 0xFFFFFFFFull))),
                     hn::BitCast(d, hn::Add(hn::And(bits, hn::Set(du, 0xFFFFF00000000ull)),
                                            hn::Set(du, 0x3FE6A09E00000000ull))));
  const V one = hn::Set(d, 1.0);
  const V ym1 = hn::Sub(y, one);
  const V z = hn::Div(ym1, hn::Add(y, one));
  const V poly = hn::impl::LogImpl<double>().LogPoly(d, z);
  const V k_ln2_lo = hn::Mul(k, hn::Set(d, 1.90821492927058770002e-10));
  return hn::MulSub(k, hn::Set(d, 0.693147180369123816490), hn::Sub(hn::MulSub(z, hn::Sub(ym1, poly), k_ln2_lo), ym1));
}

// e^x for the arguments the collisions take, -700 < x <= 0 (beta ln r2 and
// -u^2): Highway's exp (x = q ln 2 + r, e^r a polynomial), q rounded by
// adding 1.5 2^52 and 2^q made from q's bits in one step.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneExp(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  const V round = hn::Set(d, 6755399441055744.0);  // 1.5 2^52: the sum holds q in its low bits
  const V t = hn::MulAdd(x, hn::Set(d, 1.442695040888963407359924681), round);
  const V q = hn::Sub(t, round);
  V r = hn::MulAdd(q, hn::Set(d, -0.6931471805596629565116018), x);
  r = hn::MulAdd(q, hn::Set(d, -0.28235290563031577122588448175e-12), r);
  const V e_r = hn::Add(hn::impl::ExpImpl<double>().ExpPoly(d, r), hn::Set(d, 1.0));
  const V two_q =
      hn::BitCast(d, hn::ShiftLeft<52>(hn::Add(hn::BitCast(du, t), hn::Set(du, 1023 - 0x4338000000000000ull))));
  return hn::Mul(e_r, two_q);
}

// The cosine and sine of the azimuth phi = 6.2831853 r for r in (0, 1). The
// quarter turn is taken off exactly on r: 4r = q + g with q the nearest
// integer, so phi = q pi/2 + x with x = (6.2831853/4) g + q (6.2831853/4 -
// pi/2), |x| <= pi/4 + 2e-9, where Taylor series to x^15 and x^16 are exact
// to rounding.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void LaneAzimuth(D d, V r, V& cos_phi, V& sin_phi) {
  const hn::RebindToUnsigned<D> du;
  using VU = hn::Vec<decltype(du)>;
  constexpr double kQuarter = 6.2831853 / 4;
  // pi/2 as 1.5707963267948966 + 6.123233995736766e-17; the first
  // difference is exact.
  constexpr double kQuarterOff = (kQuarter - 1.5707963267948966) - 6.123233995736766e-17;
  const V round = hn::Set(d, 6755399441055744.0);
  const V four_r = hn::Mul(r, hn::Set(d, 4.0));
  const V t = hn::Add(four_r, round);
  const V q = hn::Sub(t, round);
  const V x = hn::MulAdd(hn::Sub(four_r, q), hn::Set(d, kQuarter), hn::Mul(q, hn::Set(d, kQuarterOff)));
  const V y = hn::Mul(x, x);
  V s = hn::Set(d, -7.6471637318198164759e-13);  // -1/15!
  s = hn::MulAdd(s, y, hn::Set(d, 1.6059043836821614599e-10));
  s = hn::MulAdd(s, y, hn::Set(d, -2.5052108385441718775e-8));
  s = hn::MulAdd(s, y, hn::Set(d, 2.7557319223985890653e-6));
  s = hn::MulAdd(s, y, hn::Set(d, -1.9841269841269841270e-4));
  s = hn::MulAdd(s, y, hn::Set(d, 8.3333333333333333333e-3));
  s = hn::MulAdd(s, y, hn::Set(d, -1.6666666666666666667e-1));
  const V sin_x = hn::MulAdd(hn::Mul(x, y), s, x);
  V c = hn::Set(d, 4.7794773323873852974e-14);  // 1/16!
  c = hn::MulAdd(c, y, hn::Set(d, -1.1470745597729724714e-11));
  c = hn::MulAdd(c, y, hn::Set(d, 2.0876756987868098979e-9));
  c = hn::MulAdd(c, y, hn::Set(d, -2.7557319223985890653e-7));
  c = hn::MulAdd(c, y, hn::Set(d, 2.4801587301587301587e-5));
  c = hn::MulAdd(c, y, hn::Set(d, -1.3888888888888888889e-3));
  c = hn::MulAdd(c, y, hn::Set(d, 4.1666666666666666667e-2));
  c = hn::MulAdd(c, y, hn::Set(d, -0.5));
  const V cos_x = hn::MulAdd(c, y, hn::Set(d, 1.0));
  // q = 0..4 from the sum's low bits: odd quarters swap cosine and sine;
  // the cosine is negative in quarters 1 and 2, the sine in 2 and 3.
  const VU quarter = hn::BitCast(du, t);
  const auto swap = hn::RebindMask(d, hn::TestBit(quarter, hn::Set(du, 1)));
  const VU two = hn::Set(du, 2);
  const V cos_sign = hn::BitCast(d, hn::ShiftLeft<62>(hn::And(hn::Add(quarter, hn::Set(du, 1)), two)));
  const V sin_sign = hn::BitCast(d, hn::ShiftLeft<62>(hn::And(quarter, two)));
  cos_phi = hn::Xor(hn::IfThenElse(swap, sin_x, cos_x), cos_sign);
  sin_phi = hn::Xor(hn::IfThenElse(swap, cos_x, sin_x), sin_sign);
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
  return hn::Mul(hn::Mul(hn::MulAdd(m.mott_sqrt_e, hn::Sqrt(e), e),
                         hn::NegMulAdd(m.mott_exp, LaneExp(d, hn::Neg(hn::Mul(u, u))), one)),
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
  const V r2_pow_beta = LaneExp(d, hn::Mul(m.beta, LaneLog(d, r2)));
  const V cos_theta =
      hn::Sub(one, hn::Div(hn::Mul(hn::Mul(hn::Set(d, 2.0), alpha), r2_pow_beta), hn::Sub(hn::Add(one, alpha), r2)));
  const V sin_theta = hn::Sqrt(hn::NegMulAdd(cos_theta, cos_theta, one));

  V cos_phi, sin_phi;
  LaneAzimuth(d, r3, cos_phi, sin_phi);

  // A direction with cz exactly 0 is taken as cz = 1e-6 so the turn is defined.
  const V cz = hn::IfThenElse(hn::Eq(p.cz, hn::Zero(d)), hn::Set(d, 1e-6), p.cz);
  // am = 1 / sqrt(1 + an^2) and an am for an = -cx / cz, from one root
  // carrying the sign of cz: am = cz root, and w2 = -v2 = cx root sin_theta,
  // its sign folded into the sums below (a negation is exact).
  const V root = hn::CopySign(hn::Div(one, hn::Sqrt(hn::MulAdd(p.cx, p.cx, hn::Mul(cz, cz)))), cz);
  const V v1 = hn::Mul(hn::Mul(cz, root), sin_theta);
  const V w2 = hn::Mul(hn::Mul(p.cx, root), sin_theta);
  const V ncx = hn::NegMulAdd(hn::Mul(p.cy, w2), sin_phi, hn::MulAdd(v1, cos_phi, hn::Mul(p.cx, cos_theta)));
  const V ncy = hn::MulAdd(sin_phi, hn::MulAdd(cz, v1, hn::Mul(p.cx, w2)), hn::Mul(p.cy, cos_theta));
  const V ncz = hn::NegMulAdd(hn::Mul(p.cy, v1), sin_phi, hn::NegMulAdd(w2, cos_phi, hn::Mul(cz, cos_theta)));

  const V loss = hn::Mul(hn::Mul(hn::Mul(LaneStoppingPower(d, m, e_loss, inv_e), s), m.rho), hn::Set(d, 1e-8));
  return {
      s, ncx, ncy, ncz, hn::MulAdd(s, ncx, p.x), hn::MulAdd(s, ncy, p.y), hn::MulAdd(s, ncz, p.z), hn::Sub(p.e, loss)};
}

}  // namespace HWY_NAMESPACE
}  // namespace mcphysics
HWY_AFTER_NAMESPACE();

#endif  // MCPHYSICS_LANE_MATHS_INL_H_
