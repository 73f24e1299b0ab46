#include "multilayer/engine/layer_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "multilayer/engine/layer_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstddef>
#include <optional>

#include "multilayer/engine/trajectory.h"
#include "physics/counter_random.h"
#include "physics/lane_maths-inl.h"
#include "simcore/bse_tally.h"
#include "simcore/saturated_int.h"

HWY_BEFORE_NAMESPACE();
namespace layermc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(double);

// Each lane's state, one array per quantity so that a quantity of all lanes
// loads as one vector.
struct Lanes {
  // The electron: energy, direction, position in its layer.
  alignas(64) double e[kMaxLanes];
  alignas(64) double cx[kMaxLanes];
  alignas(64) double cy[kMaxLanes];
  alignas(64) double cz[kMaxLanes];
  alignas(64) double x[kMaxLanes];
  alignas(64) double y[kMaxLanes];
  alignas(64) double z[kMaxLanes];
  // Its layer: the depth of z = 0 below the layer's top (0 from above, the
  // thickness from below), the thickness, the pixel row of z = 0, and the
  // pixel column of y = 0 (as in x_origin).
  alignas(64) double offset[kMaxLanes];
  alignas(64) double thick[kMaxLanes];
  alignas(64) double base[kMaxLanes];
  alignas(64) double column[kMaxLanes];
  alignas(64) double active[kMaxLanes];  // 1 while the lane carries a trajectory
  // The layer's material constants, as in lm::LaneMaterial.
  alignas(64) double a[kMaxLanes];
  alignas(64) double rho[kMaxLanes];
  alignas(64) double j[kMaxLanes];
  alignas(64) double j_085[kMaxLanes];
  alignas(64) double bethe_z[kMaxLanes];
  alignas(64) double alpha0[kMaxLanes];
  alignas(64) double beta[kMaxLanes];
  alignas(64) double z_pow_minus_133[kMaxLanes];
  alignas(64) double mott_numerator[kMaxLanes];
  alignas(64) double mott_sqrt_e[kMaxLanes];
  alignas(64) double mott_exp[kMaxLanes];
  // The uniforms of the next collision.
  alignas(64) double r1[kMaxLanes];
  alignas(64) double r2[kMaxLanes];
  alignas(64) double r3[kMaxLanes];

  int layer[kMaxLanes];
  int x_origin[kMaxLanes];
  std::optional<mcphysics::CounterRandom> random[kMaxLanes];
};

// ln u on one lane, as mcphysics::LogOneLane computes it on this target.
double LaneLog(double u) {
  const hn::CappedTag<double, 1> d1;
  return hn::GetLane(hn::Log(d1, hn::Set(d1, u)));
}

void EnterLayer(const LayerRun& run, Lanes& s, std::size_t l, int layer, bool from_below) {
  const mcphysics::MaterialConstants& m = run.layers[layer];
  s.layer[l] = layer;
  s.thick[l] = run.thick[layer];
  s.offset[l] = from_below ? run.thick[layer] : 0;
  s.base[l] = from_below ? run.geometry.bottom_y[layer] : run.geometry.top_y[layer];
  s.a[l] = m.material.a;
  s.rho[l] = m.material.rho;
  s.j[l] = m.j;
  s.j_085[l] = m.j_085;
  s.bethe_z[l] = m.bethe_z;
  s.alpha0[l] = m.alpha0;
  s.beta[l] = m.beta;
  s.z_pow_minus_133[l] = m.z_pow_minus_133;
  s.mott_numerator[l] = m.mott_numerator;
  s.mott_sqrt_e[l] = m.mott_sqrt_e;
  s.mott_exp[l] = m.mott_exp;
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
      s.r1[l] = s.r2[l] = s.r3[l] = 0.5;
      EnterLayer(run, s, l, 0, false);
      return true;
    }
    if (!control.KeepGoing()) return false;
    mcphysics::CounterRandom& random = s.random[l].emplace(seed, 0, static_cast<std::uint64_t>(next++));
    const FirstFlight first = RunFirstFlight(run, [&] { return LaneLog(random.NextUniform()); }, no_drawing);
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

template <class D>
simcore::BlockEnd RunLanes(D d, LayerRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
                           const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const PlotGeometry& g = run.geometry;
  const simcore::BinFrame frame{g.x_beam, g.width};
  Lanes s;
  std::int64_t next = first;
  for (std::size_t l = 0; l < n; ++l) {
    if (!Refill(run, s, l, seed, next, end, control)) return simcore::BlockEnd::kStopped;
  }

  const V zero = hn::Zero(d);
  const V emin = hn::Set(d, run.emin);
  const V scale_x = hn::Set(d, g.scale_x);
  const V scale_y = hn::Set(d, g.scale_y);
  const V right = hn::Set(d, g.width - 10);
  const V left = hn::Set(d, 10);
  const V bottom = hn::Set(d, g.bottom_y[run.ln] - 10);
  std::size_t busy = n;
  for (std::size_t l = 0; l < n; ++l) busy -= s.active[l] == 0;

  while (busy > 0) {
    for (std::size_t l = 0; l < n; ++l) {
      if (s.active[l] == 0) continue;
      mcphysics::CounterRandom& random = *s.random[l];
      s.r1[l] = random.NextUniform();
      s.r2[l] = random.NextUniform();
      s.r3[l] = random.NextUniform();
    }
    const lm::LaneMaterial<D> m{hn::Load(d, s.a),
                                hn::Load(d, s.rho),
                                hn::Load(d, s.j),
                                hn::Load(d, s.j_085),
                                hn::Load(d, s.bethe_z),
                                hn::Load(d, s.alpha0),
                                hn::Load(d, s.beta),
                                hn::Load(d, s.z_pow_minus_133),
                                hn::Load(d, s.mott_numerator),
                                hn::Load(d, s.mott_sqrt_e),
                                hn::Load(d, s.mott_exp)};
    const V e = hn::Load(d, s.e);
    const lm::LaneElectron<D> p{e,
                                hn::Load(d, s.cx),
                                hn::Load(d, s.cy),
                                hn::Load(d, s.cz),
                                hn::Load(d, s.x),
                                hn::Load(d, s.y),
                                hn::Load(d, s.z)};
    const lm::LaneStep<D> step = lm::LaneCollide(d, m, p, hn::Load(d, s.r1), hn::Load(d, s.r2), hn::Load(d, s.r3));

    const auto active = hn::Gt(hn::Load(d, s.active), zero);
    const V depth = hn::Add(hn::Load(d, s.offset), step.z);
    const auto up = hn::Le(depth, zero);
    const auto down = hn::AndNot(up, hn::Ge(depth, hn::Load(d, s.thick)));
    const auto inside = hn::AndNot(hn::Or(up, down), active);

    if (run.scale_check) {
      const V x2 = hn::Add(hn::Load(d, s.column), hn::Floor(hn::Mul(step.y, scale_x)));
      const V y2 = hn::Add(hn::Load(d, s.base), hn::Floor(hn::Mul(step.z, scale_y)));
      const auto out = hn::Or(hn::Or(hn::Gt(x2, right), hn::Lt(x2, left)), hn::Gt(y2, bottom));
      if (!hn::AllFalse(d, hn::And(inside, out))) return simcore::BlockEnd::kOutOfPlot;
    }

    // Every lane turns and moves; a lane that crossed a boundary is put on
    // it below, and only a lane that stayed inside loses energy.
    hn::Store(step.cx, d, s.cx);
    hn::Store(step.cy, d, s.cy);
    hn::Store(step.cz, d, s.cz);
    hn::Store(step.x, d, s.x);
    hn::Store(step.y, d, s.y);
    hn::Store(step.z, d, s.z);
    hn::Store(hn::IfThenElse(inside, step.e, e), d, s.e);

    // What ended each lane's step: 0 nothing, 1 the top of its layer, 2 the
    // bottom, 3 absorption.
    const auto absorbed = hn::And(inside, hn::Le(step.e, emin));
    V kind = hn::IfThenElseZero(hn::And(active, up), hn::Set(d, 1.0));
    kind = hn::IfThenElse(hn::And(active, down), hn::Set(d, 2.0), kind);
    kind = hn::IfThenElse(absorbed, hn::Set(d, 3.0), kind);
    if (hn::AllTrue(d, hn::Eq(kind, zero))) continue;
    alignas(64) double kinds[kMaxLanes];
    hn::Store(kind, d, kinds);

    for (std::size_t l = 0; l < n; ++l) {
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
