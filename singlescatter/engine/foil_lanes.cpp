#include "singlescatter/engine/foil_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "singlescatter/engine/foil_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "physics/lane_maths-inl.h"
#include "physics/lane_random-inl.h"
#include "simcore/saturated_int.h"
#include "singlescatter/engine/foil_trajectory.h"

HWY_BEFORE_NAMESPACE();
namespace foilmc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

constexpr std::size_t kGroups = lm::kLaneGroups;
constexpr std::size_t kSlots = lm::kMaxSlots;

// Each lane's state, one array per quantity so that a quantity of all lanes
// loads as one vector. The material is the same in every lane and stays in
// registers.
struct Lanes {
  // The electron: energy, direction, position from the first collision point.
  alignas(64) double e[kSlots];
  alignas(64) double cx[kSlots];
  alignas(64) double cy[kSlots];
  alignas(64) double cz[kSlots];
  alignas(64) double x[kSlots];
  alignas(64) double y[kSlots];
  alignas(64) double z[kSlots];
  alignas(64) double column[kSlots];  // x_origin as a double
  alignas(64) double active[kSlots];  // 1 while the lane carries a trajectory
  // Each lane's counter stream, of CounterRandom(seed, 0, index), and the
  // uniforms r1, r2, r3 of its next collision, drawn a step ahead so that
  // their Philox rounds overlap the step before.
  lm::LaneCounters<kSlots> counters;
  alignas(64) double ahead[3][kSlots];
  int x_origin[kSlots];  // the pixel column where the first flight ended
};

// First flights of the next trajectory indices, kGroups vectors of them at a
// time (independent chains the CPU may overlap), and those that reached a
// first collision, waiting in index order for a lane with their depth, their
// column and the uniforms of that collision.
struct Arrivals {
  std::uint64_t index[kSlots];
  double z[kSlots];
  int x_origin[kSlots];
  double u[3][kSlots];
  std::size_t count = 0, taken = 0;
};

// The first flights of trajectories [next, next + kGroups Lanes(d)) cut at
// end, as RunFoilFirstFlight takes them: block 0 of a trajectory's stream
// gives the flight's uniform (the rest of the block is skipped) and block 1
// the first collision's. Those through the region are counted here.
template <class D>
void FirstFlights(D d, FoilRun& run, const lm::LaneKey& key, std::int64_t& next, std::int64_t end,
                  Arrivals& a) {
  using V = hn::Vec<D>;
  const std::size_t lanes = hn::Lanes(d);
  const std::size_t n = std::min<std::size_t>(lanes * kGroups, static_cast<std::size_t>(end - next));
  lm::LaneCounters<kSlots> c;
  for (std::size_t l = 0; l < lanes * kGroups; ++l) c.Start(l, static_cast<std::uint64_t>(next) + l);
  next += static_cast<std::int64_t>(n);
  const FoilPlotGeometry& g = run.geometry;
  alignas(64) double z[kSlots], dx[kSlots], u[3][kSlots];
#pragma GCC unroll 4
  for (std::size_t gi = 0; gi < kGroups; ++gi) {
    const std::size_t o = gi * lanes;
    V flight[1], r[3];
    lm::LaneBlockUniforms(d, c, o, key, flight);
    lm::LaneBlockUniforms(d, c, o, key, r);
    const V zs =
        hn::Mul(hn::Mul(hn::Set(d, -run.first_flight_path), lm::LaneLog(d, flight[0])), hn::Set(d, run.cos_t));
    const V shift = hn::Trunc(
        hn::Div(hn::Mul(hn::Mul(zs, hn::Set(d, g.scale_y)), hn::Set(d, run.sin_t)), hn::Set(d, run.cos_t)));
    hn::Store(zs, d, z + o);
    hn::Store(shift, d, dx + o);
    for (int k = 0; k < 3; ++k) hn::Store(r[k], d, u[k] + o);
  }
  a.count = a.taken = 0;
  std::int64_t through = 0;
  for (std::size_t l = 0; l < n; ++l) {
    if (z[l] > run.region_depth) {
      ++through;
      continue;
    }
    const std::size_t k = a.count++;
    a.index[k] = c.index[l];
    a.z[k] = z[l];
    a.x_origin[k] = g.x_beam + static_cast<int>(dx[l]);
    for (int w = 0; w < 3; ++w) a.u[w][k] = u[w][l];
  }
  TallyFirstFlightExits(run, through);
}

// Gives lane l the next trajectory of [next, end) that reaches a first
// collision, or leaves it idle when none is left. False when control says
// stop, asked before each batch of first flights.
template <class D>
bool Refill(D d, FoilRun& run, Lanes& s, std::size_t l, const lm::LaneKey& key, std::int64_t& next,
            std::int64_t end, Arrivals& a, const simcore::BlockControl& control) {
  while (a.taken == a.count) {
    if (next >= end) {
      // An idle lane computes on a harmless electron; its results are ignored.
      s.active[l] = 0;
      s.e[l] = run.e0;
      s.cx[l] = s.cy[l] = 0;
      s.cz[l] = 1;
      s.x[l] = s.y[l] = s.z[l] = 0;
      s.column[l] = s.x_origin[l] = 0;
      s.counters.Start(l, 0);
      for (auto& u : s.ahead) u[l] = 0.5;
      return true;
    }
    if (!control.KeepGoing()) return false;
    FirstFlights(d, run, key, next, end, a);
  }
  const std::size_t k = a.taken++;
  s.active[l] = 1;
  s.e[l] = run.e0;
  s.cx[l] = 0;
  s.cy[l] = run.sin_t;
  s.cz[l] = run.cos_t;
  s.x[l] = s.y[l] = 0;
  s.z[l] = a.z[k];
  s.x_origin[l] = a.x_origin[k];
  s.column[l] = a.x_origin[k];
  // Blocks 0 and 1 went to the first flight and the first collision.
  s.counters.Start(l, a.index[k]);
  s.counters.block[l] = 2;
  for (int w = 0; w < 3; ++w) s.ahead[w][l] = a.u[w][k];
  return true;
}

// mcphysics::RoundHalfUp in every lane.
template <class D, class V = hn::Vec<D>>
V RoundHalfUp(D d, V v) {
  const V fraction = hn::Sub(v, hn::Trunc(v));
  const V up = hn::IfThenElse(hn::Lt(fraction, hn::Set(d, 0.5)), hn::Floor(v), hn::Ceil(v));
  const V down = hn::IfThenElse(hn::Ge(fraction, hn::Set(d, -0.5)), hn::Ceil(v), hn::Floor(v));
  return hn::IfThenElse(hn::Ge(v, hn::Zero(d)), up, down);
}

// What ended a lane's step: nothing (0), the surface, the bottom of the
// region, absorption.
constexpr double kUp = 1, kDown = 2, kAbsorbed = 3;
// The slots whose trajectories ended in a step are the bits of one word, a
// vector's lanes those of one byte.
static_assert(kSlots <= 64 && lm::kMaxLanes <= 8);

template <class D>
simcore::BlockEnd RunLanes(D d, FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
                           const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kGroups;
  const FoilPlotGeometry& g = run.geometry;
  const lm::LaneKey key(seed, 0);
  Lanes s;
  Arrivals arrivals;
  std::int64_t next = first;
  for (std::size_t l = 0; l < slots; ++l) {
    if (!Refill(d, run, s, l, key, next, end, arrivals, control)) return simcore::BlockEnd::kStopped;
  }

  const lm::LaneMaterial<D> m = lm::BroadcastMaterial(d, mcphysics::FactorsOf(run.material));
  const V zero = hn::Zero(d);
  const V emin = hn::Set(d, run.emin);
  const V depth = hn::Set(d, run.region_depth);
  const V thickness = hn::Set(d, run.thickness);
  const V bin_t = hn::Set(d, run.bin_t);
  const V scale_x = hn::Set(d, g.scale_x);
  const V scale_y = hn::Set(d, g.scale_y);
  const V surface = hn::Set(d, g.y_surface);
  const V right = hn::Set(d, g.width - 10);
  const V left = hn::Set(d, 10);
  // Below the plotted depth leaves the plot only for a bulk specimen (see OutsidePlot).
  const V bottom = hn::Set(d, run.bulk_mode ? g.y_bottom - 10 : HUGE_VAL);
  std::size_t busy = slots;
  for (std::size_t l = 0; l < slots; ++l) busy -= s.active[l] == 0;

  alignas(64) double kinds[kSlots];
  alignas(64) double bins[kSlots];  // a foil's transmission bin of a lane through the exit face
  while (busy > 0) {
    lm::LaneStep<D> steps[kGroups];
#pragma GCC unroll 4
    for (std::size_t gi = 0; gi < kGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneElectron<D> p{hn::Load(d, s.e + o), hn::Load(d, s.cx + o), hn::Load(d, s.cy + o),
                                  hn::Load(d, s.cz + o), hn::Load(d, s.x + o), hn::Load(d, s.y + o),
                                  hn::Load(d, s.z + o)};
      steps[gi] = lm::LaneCollide(d, m, p, hn::Load(d, s.ahead[0] + o), hn::Load(d, s.ahead[1] + o),
                                  hn::Load(d, s.ahead[2] + o));
      V r[3];
      lm::LaneBlockUniforms(d, s.counters, o, key, r);
      for (int k = 0; k < 3; ++k) hn::Store(r[k], d, s.ahead[k] + o);
    }

    std::uint64_t events = 0;  // bit l: slot l's trajectory ended
    for (std::size_t gi = 0; gi < kGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneStep<D>& step = steps[gi];
      const auto active = hn::Gt(hn::Load(d, s.active + o), zero);
      const auto up = hn::Le(step.z, zero);
      const auto down = hn::AndNot(up, hn::Ge(step.z, depth));
      const auto inside = hn::AndNot(hn::Or(up, down), active);

      if (run.scale_check) {
        const V x2 = hn::Add(hn::Load(d, s.column + o), hn::Floor(hn::Mul(step.y, scale_x)));
        const V y2 = hn::Add(surface, hn::Floor(hn::Mul(step.z, scale_y)));
        const auto out = hn::Or(hn::Or(hn::Gt(x2, right), hn::Lt(x2, left)), hn::Gt(y2, bottom));
        if (!hn::AllFalse(d, hn::And(inside, out))) return simcore::BlockEnd::kOutOfPlot;
      }

      const V x = hn::Load(d, s.x + o);
      const V y = hn::Load(d, s.y + o);
      const V z = hn::Load(d, s.z + o);
      const auto leaving = hn::And(active, down);
      if (!run.bulk_mode && !hn::AllFalse(d, leaving)) {
        // As TallyRegionExit: where the new direction meets the exit face, from the old position.
        const V to_face = hn::Div(hn::Sub(thickness, z), step.cz);
        const V x_t = hn::Add(x, hn::Mul(to_face, step.cx));
        const V y_t = hn::Add(y, hn::Mul(to_face, step.cy));
        const V r = hn::Sqrt(hn::Add(hn::Mul(x_t, x_t), hn::Mul(y_t, y_t)));
        hn::Store(RoundHalfUp(d, hn::Div(r, bin_t)), d, bins + o);
      }

      // Every lane turns; a lane that leaves through the bottom keeps the
      // step's start, and only a lane that stayed inside loses energy (a
      // backscattered one is binned with the energy it had before the step).
      hn::Store(step.cx, d, s.cx + o);
      hn::Store(step.cy, d, s.cy + o);
      hn::Store(step.cz, d, s.cz + o);
      hn::Store(hn::IfThenElse(down, x, step.x), d, s.x + o);
      hn::Store(hn::IfThenElse(down, y, step.y), d, s.y + o);
      hn::Store(hn::IfThenElse(down, z, step.z), d, s.z + o);
      hn::Store(hn::IfThenElse(inside, step.e, hn::Load(d, s.e + o)), d, s.e + o);

      // Absorbed as the scalar path decides it, !(e > emin).
      const auto absorbed = hn::AndNot(hn::Gt(step.e, emin), inside);
      V kind = hn::IfThenElseZero(hn::And(active, up), hn::Set(d, kUp));
      kind = hn::IfThenElse(leaving, hn::Set(d, kDown), kind);
      kind = hn::IfThenElse(absorbed, hn::Set(d, kAbsorbed), kind);
      hn::Store(kind, d, kinds + o);
      std::uint8_t ended[8] = {};
      hn::StoreMaskBits(d, hn::Ne(kind, zero), ended);
      events |= static_cast<std::uint64_t>(ended[0]) << o;
    }

    for (; events != 0; events &= events - 1) {
      const std::size_t l = static_cast<std::size_t>(std::countr_zero(events));
      if (kinds[l] == kUp) {
        TallyFoilBackscatter(run, s.x_origin[l] + simcore::FloorToInt(s.y[l] * g.scale_x), s.x_origin[l], s.e[l]);
      } else if (kinds[l] == kDown) {
        ++run.tally.done;
        if (!run.bulk_mode) TallyTransmissionBin(run, bins[l]);
      } else {
        ++run.tally.done;
      }
      if (!Refill(d, run, s, l, key, next, end, arrivals, control)) return simcore::BlockEnd::kStopped;
      if (s.active[l] == 0) --busy;
    }
  }
  return simcore::BlockEnd::kDone;
}

simcore::BlockEnd RunLanesOf(FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                             const simcore::BlockControl& control) {
  return lm::WithLaneWidth(lanes, [&](auto d) HWY_ATTR { return RunLanes(d, run, seed, first, end, control); });
}

}  // namespace HWY_NAMESPACE
}  // namespace foilmc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace foilmc {

HWY_EXPORT(RunLanesOf);

simcore::BlockEnd RunFoilLaneBlock(FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                                   const simcore::BlockControl& control) {
  return HWY_DYNAMIC_DISPATCH(RunLanesOf)(run, seed, first, end, lanes, control);
}

}  // namespace foilmc
#endif
