#include "multilayer/engine/layer_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "multilayer/engine/layer_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstddef>

#include "multilayer/engine/trajectory.h"
#include "physics/lane_maths-inl.h"
#include "physics/lane_random-inl.h"
#include "simcore/bse_tally.h"
#include "simcore/saturated_int.h"

HWY_BEFORE_NAMESPACE();
namespace layermc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

// One group of lanes: on AVX2 more groups spill more registers than their
// overlap wins back (bench/layer_batch_bench.cpp).
constexpr std::size_t kGroups = 1;
constexpr std::size_t kSlots = lm::kMaxLanes * kGroups;
static_assert(kSlots <= 64, "a step's events are bits of one word");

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

  // Each lane's counter stream, of CounterRandom(seed, 0, index), and the
  // uniforms r1, r2, r3 of its next collision, drawn a step ahead so that
  // their Philox rounds overlap the step before.
  lm::LaneCounters<kSlots> counters;
  alignas(64) double ahead[3][kSlots];

  int layer[kSlots];
  int x_origin[kSlots];
  mcphysics::LaneFactors factors[kLayerSlots];  // of the run's layers
};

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
      s.counters.Start(l, 0);
      for (auto& u : s.ahead) u[l] = 0.5;
      EnterLayer(run, s, l, 0, false);
      return true;
    }
    if (!control.KeepGoing()) return false;
    s.counters.Start(l, static_cast<std::uint64_t>(next++));
    const FirstFlight first =
        RunFirstFlight(run, [&] { return lm::LaneLogOf(s.counters.Next(l, seed, 0)); }, no_drawing);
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
    double u[3];
    s.counters.NextBlock(l, seed, 0, u, 3);
    for (int k = 0; k < 3; ++k) s.ahead[k][l] = u[k];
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
  const std::size_t slots = n * kGroups;
  const PlotGeometry& g = run.geometry;
  const simcore::BinFrame frame{g.x_beam, g.width};
  Lanes s;
  const lm::LaneKey key(seed, 0);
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

  while (busy > 0) {
    // One collision of every lane, group after group; a lane's bit in
    // `events` says its step crossed a boundary of its layer or absorbed it.
    std::uint64_t events = 0;
    for (std::size_t o = 0; o < slots; o += n) {
      const lm::LaneMaterial<D> m{hn::Load(d, s.mfp_factor + o), hn::Load(d, s.bethe_over_a + o),
                                  hn::Load(d, s.log_factor + o), hn::Load(d, s.j_085 + o),
                                  hn::Load(d, s.rho + o),        hn::Load(d, s.alpha0 + o),
                                  hn::Load(d, s.beta + o),       hn::Load(d, s.z_pow_minus_133 + o),
                                  hn::Load(d, s.mott_sqrt_e + o), hn::Load(d, s.mott_exp + o)};
      const V e = hn::Load(d, s.e + o);
      const lm::LaneElectron<D> p{e, hn::Load(d, s.cx + o), hn::Load(d, s.cy + o), hn::Load(d, s.cz + o),
                                  hn::Load(d, s.x + o), hn::Load(d, s.y + o), hn::Load(d, s.z + o)};
      const lm::LaneStep<D> step = lm::LaneCollide(d, m, p, hn::Load(d, s.ahead[0] + o), hn::Load(d, s.ahead[1] + o),
                                                   hn::Load(d, s.ahead[2] + o));
      V r[3];
      lm::LaneBlockUniforms(d, s.counters, o, key, r);
      for (int k = 0; k < 3; ++k) hn::Store(r[k], d, s.ahead[k] + o);

      const auto active = hn::Gt(hn::Load(d, s.active + o), zero);
      const V depth = hn::Add(hn::Load(d, s.offset + o), step.z);
      const auto crossed = hn::Or(hn::Le(depth, zero), hn::Ge(depth, hn::Load(d, s.thick + o)));
      const auto inside = hn::AndNot(crossed, active);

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
      hn::Store(hn::IfThenElse(inside, step.e, e), d, s.e + o);
      const auto ended = hn::And(active, hn::Or(crossed, hn::Le(step.e, emin)));
      if (!hn::AllFalse(d, ended)) {
        alignas(64) std::uint8_t bits[8] = {};
        hn::StoreMaskBits(d, ended, bits);
        events |= static_cast<std::uint64_t>(bits[0]) << o;
      }
    }

    // The lanes with an event, in slot order, the step's end classified
    // again from the stored depth as the vectors classified it.
    for (; events != 0; events &= events - 1) {
      const std::size_t l = static_cast<std::size_t>(__builtin_ctzll(events));
      const StepEnd step_end = ClassifyStepEnd(s.offset[l] + s.z[l], s.thick[l]);
      bool finished = true;
      if (step_end == StepEnd::kInside) {
        ++run.tally.done;  // absorbed
      } else {
        const int x2 = s.x_origin[l] + simcore::FloorToInt(s.y[l] * g.scale_x);
        s.x[l] = s.y[l] = s.z[l] = 0;
        SetColumn(s, l, x2);
        const int layer = s.layer[l];
        if (step_end == StepEnd::kUp) {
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
  return lm::WithLaneWidth(lanes, [&](auto d) HWY_ATTR { return RunLanes(d, run, seed, first, end, control); });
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
