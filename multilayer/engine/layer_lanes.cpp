#include "multilayer/engine/layer_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "multilayer/engine/layer_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstddef>
#include <Random123/philox.h>
#include <Random123/uniform.hpp>

#include "multilayer/engine/trajectory.h"
#include "physics/lane_maths-inl.h"
#include "simcore/bse_tally.h"
#include "simcore/saturated_int.h"

HWY_BEFORE_NAMESPACE();
namespace layermc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(double);
// Groups of lanes stepped together: the groups' collisions are independent,
// so the CPU overlaps their long chains of dependent operations.
constexpr std::size_t kGroups = 3;
constexpr std::size_t kSlots = kMaxLanes * kGroups;

// Each lane's state, one array per quantity so that a quantity of all lanes
// loads as one vector.
struct Lanes {
  // The electron: energy, direction, position in its layer.
  alignas(64) double e[kSlots];
  alignas(64) double cx[kSlots];
  alignas(64) double cy[kSlots];
  alignas(64) double cz[kSlots];
  alignas(64) double x[kSlots];
  alignas(64) double y[kSlots];
  alignas(64) double z[kSlots];
  // Its layer: the depth of z = 0 below the layer's top (0 from above, the
  // thickness from below), the thickness, the pixel row of z = 0, and the
  // pixel column of y = 0 (as in x_origin).
  alignas(64) double offset[kSlots];
  alignas(64) double thick[kSlots];
  alignas(64) double base[kSlots];
  alignas(64) double column[kSlots];
  alignas(64) double active[kSlots];  // 1 while the lane carries a trajectory
  // The layer's material factors, as in lm::LaneMaterial.
  alignas(64) double mfp_factor[kSlots];
  alignas(64) double bethe_over_a[kSlots];
  alignas(64) double log_factor[kSlots];
  alignas(64) double j_085[kSlots];
  alignas(64) double rho[kSlots];
  alignas(64) double alpha0[kSlots];
  alignas(64) double beta[kSlots];
  alignas(64) double z_pow_minus_133[kSlots];
  alignas(64) double mott_sqrt_e[kSlots];
  alignas(64) double mott_exp[kSlots];

  // Each lane's counter stream (see LaneStream): its trajectory index, the
  // number of its next block, and the current block's uniforms.
  alignas(64) std::uint64_t index[kSlots];
  alignas(64) std::uint64_t block[kSlots];
  alignas(64) double uniforms[4][kSlots];
  int used[kSlots];  // uniforms of the current block drawn

  int layer[kSlots];
  int x_origin[kSlots];
  mcphysics::LaneFactors factors[kLayerSlots];  // of the run's layers
};

// The stream of mcphysics::CounterRandom(seed, 0, index) for lane l, drawn
// one uniform at a time (the first flights); the collisions take a block
// each, computed for all lanes at once (CollisionUniforms).
struct LaneStream {
  Lanes& s;
  std::size_t l;
  std::uint32_t seed;

  double Next() {
    if (s.used[l] == 4) {
      const std::uint64_t b = s.block[l]++;
      const std::uint64_t i = s.index[l];
      const r123::Philox4x32::ctr_type counter{{static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
                                                static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)}};
      const r123::Philox4x32::ctr_type words = r123::Philox4x32()(counter, {{seed, 0}});
      for (int k = 0; k < 4; ++k) s.uniforms[k][l] = r123::u01<double>(words[k]);
      s.used[l] = 0;
    }
    return s.uniforms[s.used[l]++][l];
  }
};

// ln u on one lane, as mcphysics::LogOneLane computes it on this target.
double LaneLog(double u) {
  const hn::CappedTag<double, 1> d1;
  return hn::GetLane(mcphysics::HWY_NAMESPACE::LaneLog(d1, hn::Set(d1, u)));
}

void EnterLayer(const LayerRun& run, Lanes& s, std::size_t l, int layer, bool from_below) {
  const mcphysics::LaneFactors& f = s.factors[layer];
  s.layer[l] = layer;
  s.thick[l] = run.thick[layer];
  s.offset[l] = from_below ? run.thick[layer] : 0;
  s.base[l] = from_below ? run.geometry.bottom_y[layer] : run.geometry.top_y[layer];
  s.mfp_factor[l] = f.mfp_factor;
  s.bethe_over_a[l] = f.bethe_over_a;
  s.log_factor[l] = f.log_factor;
  s.j_085[l] = f.j_085;
  s.rho[l] = f.rho;
  s.alpha0[l] = f.alpha0;
  s.beta[l] = f.beta;
  s.z_pow_minus_133[l] = f.z_pow_minus_133;
  s.mott_sqrt_e[l] = f.mott_sqrt_e;
  s.mott_exp[l] = f.mott_exp;
}

void SetColumn(Lanes& s, std::size_t l, int x_origin) {
  s.x_origin[l] = x_origin;
  s.column[l] = x_origin;
}

// Gives lane l the next trajectory of [*next, end) that reaches a first
// collision (those transmitted in their first flight are counted on the way),
// or leaves it idle when none is left. False when control says stop.
bool Refill(LayerRun& run, Lanes& s, std::size_t l, std::uint32_t seed, std::int64_t& next, std::int64_t end,
            const simcore::BlockControl& control) {
  simcore::CounterSink no_drawing;
  for (;;) {
    if (next >= end) {
      // An idle lane computes on a harmless electron; its results are ignored.
      s.active[l] = 0;
      s.e[l] = run.e0;
      s.cx[l] = s.cy[l] = 0;
      s.cz[l] = 1;
      s.x[l] = s.y[l] = s.z[l] = 0;
      s.index[l] = s.block[l] = 0;
      s.used[l] = 4;
      EnterLayer(run, s, l, 0, false);
      return true;
    }
    if (!control.KeepGoing()) return false;
    s.index[l] = static_cast<std::uint64_t>(next++);
    s.block[l] = 0;
    s.used[l] = 4;
    LaneStream random{s, l, seed};
    const FirstFlight first = RunFirstFlight(run, [&] { return LaneLog(random.Next()); }, no_drawing);
    if (first.transmitted) {
      ++run.tally.done;
      continue;
    }
    s.active[l] = 1;
    s.e[l] = run.e0;
    s.cx[l] = 0;
    s.cy[l] = run.sin_t;
    s.cz[l] = run.cos_t;
    s.x[l] = s.y[l] = 0;
    s.z[l] = first.z;
    SetColumn(s, l, first.x_origin);
    EnterLayer(run, s, l, first.layer, false);
    return true;
  }
}

// The 64-bit products of two vectors of 32-bit values held in 64-bit lanes.
template <class DU, class VU = hn::Vec<DU>>
VU MulWide([[maybe_unused]] DU du, VU a, VU b) {
#if HWY_TARGET == HWY_SCALAR
  return hn::Set(du, hn::GetLane(a) * hn::GetLane(b));
#else
  const hn::Repartition<std::uint32_t, DU> d32;
  return hn::MulEven(hn::BitCast(d32, a), hn::BitCast(d32, b));
#endif
}

// Philox 4x32-10 of the lanes' next blocks (lanes o to o + n - 1), as
// r123::Philox4x32 computes it with each 32-bit word in a 64-bit lane, the
// lanes' block numbers advanced; the first three words as uniforms in (0, 1),
// as r123::u01<double> gives them: a collision's r1, r2 and r3.
template <class D>
HWY_INLINE void CollisionUniforms(D d, Lanes& s, std::size_t o, std::uint32_t seed, hn::Vec<D> (&r)[3]) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  using VU = hn::Vec<decltype(du)>;
  const VU low = hn::Set(du, 0xFFFFFFFFu);
  const VU block = hn::Load(du, s.block + o);
  hn::Store(hn::Add(block, hn::Set(du, 1)), du, s.block + o);
  const VU index = hn::Load(du, s.index + o);
  VU c0 = hn::And(block, low), c1 = hn::ShiftRight<32>(block);
  VU c2 = hn::And(index, low), c3 = hn::ShiftRight<32>(index);
  const VU m0 = hn::Set(du, 0xD2511F53u), m1 = hn::Set(du, 0xCD9E8D57u);
  std::uint32_t k0 = seed, k1 = 0;
  for (int round = 0; round < 10; ++round) {
    const VU p0 = MulWide(du, m0, c0);
    const VU p1 = MulWide(du, m1, c2);
    const VU n0 = hn::Xor(hn::Xor(hn::ShiftRight<32>(p1), c1), hn::Set(du, k0));
    const VU n2 = hn::Xor(hn::Xor(hn::ShiftRight<32>(p0), c3), hn::Set(du, k1));
    c1 = hn::And(p1, low);
    c3 = hn::And(p0, low);
    c0 = n0;
    c2 = n2;
    k0 += 0x9E3779B9u;
    k1 += 0xBB67AE85u;
  }
  const auto scale = hn::Set(d, 1.0 / 4294967296.0);
  const auto half = hn::Set(d, 0.5 / 4294967296.0);
  const VU words[3] = {c0, c1, c2};
  for (int k = 0; k < 3; ++k) r[k] = hn::Add(hn::Mul(hn::ConvertTo(d, hn::BitCast(di, words[k])), scale), half);
}

template <class D>
simcore::BlockEnd RunLanes(D d, LayerRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
                           const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kGroups;
  const PlotGeometry& g = run.geometry;
  const simcore::BinFrame frame{g.x_beam, g.width};
  Lanes s;
  for (int i = 0; i <= run.ln; ++i) s.factors[i] = mcphysics::FactorsOf(run.layers[i]);
  std::int64_t next = first;
  for (std::size_t l = 0; l < slots; ++l) {
    if (!Refill(run, s, l, seed, next, end, control)) return simcore::BlockEnd::kStopped;
  }

  const V zero = hn::Zero(d);
  const V emin = hn::Set(d, run.emin);
  const V scale_x = hn::Set(d, g.scale_x);
  const V scale_y = hn::Set(d, g.scale_y);
  const V right = hn::Set(d, g.width - 10);
  const V left = hn::Set(d, 10);
  const V bottom = hn::Set(d, g.bottom_y[run.ln] - 10);
  std::size_t busy = slots;
  for (std::size_t l = 0; l < slots; ++l) busy -= s.active[l] == 0;

  alignas(64) double kinds[kSlots];
  while (busy > 0) {
    lm::LaneStep<D> steps[kGroups];
#pragma GCC unroll 4
    for (std::size_t gi = 0; gi < kGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneMaterial<D> m{hn::Load(d, s.mfp_factor + o), hn::Load(d, s.bethe_over_a + o),
                                  hn::Load(d, s.log_factor + o), hn::Load(d, s.j_085 + o),
                                  hn::Load(d, s.rho + o),        hn::Load(d, s.alpha0 + o),
                                  hn::Load(d, s.beta + o),       hn::Load(d, s.z_pow_minus_133 + o),
                                  hn::Load(d, s.mott_sqrt_e + o), hn::Load(d, s.mott_exp + o)};
      const lm::LaneElectron<D> p{hn::Load(d, s.e + o), hn::Load(d, s.cx + o), hn::Load(d, s.cy + o),
                                  hn::Load(d, s.cz + o), hn::Load(d, s.x + o), hn::Load(d, s.y + o),
                                  hn::Load(d, s.z + o)};
      V r[3];
      CollisionUniforms(d, s, o, seed, r);
      steps[gi] = lm::LaneCollide(d, m, p, r[0], r[1], r[2]);
    }

    bool events = false;
    for (std::size_t gi = 0; gi < kGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneStep<D>& step = steps[gi];
      const auto active = hn::Gt(hn::Load(d, s.active + o), zero);
      const V depth = hn::Add(hn::Load(d, s.offset + o), step.z);
      const auto up = hn::Le(depth, zero);
      const auto down = hn::AndNot(up, hn::Ge(depth, hn::Load(d, s.thick + o)));
      const auto inside = hn::AndNot(hn::Or(up, down), active);

      if (run.scale_check) {
        const V x2 = hn::Add(hn::Load(d, s.column + o), hn::Floor(hn::Mul(step.y, scale_x)));
        const V y2 = hn::Add(hn::Load(d, s.base + o), hn::Floor(hn::Mul(step.z, scale_y)));
        const auto out = hn::Or(hn::Or(hn::Gt(x2, right), hn::Lt(x2, left)), hn::Gt(y2, bottom));
        if (!hn::AllFalse(d, hn::And(inside, out))) return simcore::BlockEnd::kOutOfPlot;
      }

      // Every lane turns and moves; a lane that crossed a boundary is put on
      // it below, and only a lane that stayed inside loses energy.
      hn::Store(step.cx, d, s.cx + o);
      hn::Store(step.cy, d, s.cy + o);
      hn::Store(step.cz, d, s.cz + o);
      hn::Store(step.x, d, s.x + o);
      hn::Store(step.y, d, s.y + o);
      hn::Store(step.z, d, s.z + o);
      hn::Store(hn::IfThenElse(inside, step.e, hn::Load(d, s.e + o)), d, s.e + o);

      // What ended each lane's step: 0 nothing, 1 the top of its layer, 2
      // the bottom, 3 absorption.
      const auto absorbed = hn::And(inside, hn::Le(step.e, emin));
      V kind = hn::IfThenElseZero(hn::And(active, up), hn::Set(d, 1.0));
      kind = hn::IfThenElse(hn::And(active, down), hn::Set(d, 2.0), kind);
      kind = hn::IfThenElse(absorbed, hn::Set(d, 3.0), kind);
      hn::Store(kind, d, kinds + o);
      events |= !hn::AllTrue(d, hn::Eq(kind, zero));
    }
    if (!events) continue;

    for (std::size_t l = 0; l < slots; ++l) {
      if (kinds[l] == 0) continue;
      bool finished = true;
      if (kinds[l] != 3) {
        const int x2 = s.x_origin[l] + simcore::FloorToInt(s.y[l] * g.scale_x);
        s.x[l] = s.y[l] = s.z[l] = 0;
        SetColumn(s, l, x2);
        const int layer = s.layer[l];
        if (kinds[l] == 1) {
          if (layer == 0) {
            simcore::TallyBackscatter(run.tally, frame, run.e0, x2, s.e[l]);
          } else {
            EnterLayer(run, s, l, layer - 1, true);
            finished = false;
          }
        } else if (layer == run.ln) {
          ++run.tally.done;
        } else {
          EnterLayer(run, s, l, layer + 1, false);
          finished = false;
        }
      } else {
        ++run.tally.done;
      }
      if (!finished) continue;
      if (!Refill(run, s, l, seed, next, end, control)) return simcore::BlockEnd::kStopped;
      if (s.active[l] == 0) --busy;
    }
  }
  return simcore::BlockEnd::kDone;
}

simcore::BlockEnd RunLanesOf(LayerRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                             const simcore::BlockControl& control) {
  switch (lanes) {
    case 1:
      return RunLanes(hn::CappedTag<double, 1>(), run, seed, first, end, control);
    case 2:
      return RunLanes(hn::CappedTag<double, 2>(), run, seed, first, end, control);
    case 4:
      return RunLanes(hn::CappedTag<double, 4>(), run, seed, first, end, control);
    default:
      return RunLanes(hn::ScalableTag<double>(), run, seed, first, end, control);
  }
}

int LanesOfVectors() { return static_cast<int>(hn::Lanes(hn::ScalableTag<double>())); }

}  // namespace HWY_NAMESPACE
}  // namespace layermc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace layermc {

HWY_EXPORT(RunLanesOf);
HWY_EXPORT(LanesOfVectors);

simcore::BlockEnd RunLaneBlock(LayerRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                               const simcore::BlockControl& control) {
  return HWY_DYNAMIC_DISPATCH(RunLanesOf)(run, seed, first, end, lanes, control);
}

int FullLaneCount() { return HWY_DYNAMIC_DISPATCH(LanesOfVectors)(); }

}  // namespace layermc
#endif
