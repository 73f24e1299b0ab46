#include "gaspath/engine/gas_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "gaspath/engine/gas_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cstddef>
#include <optional>

#include "gaspath/engine/gas_tracers.h"
#include "physics/lane_maths-inl.h"
#include "physics/lane_random-inl.h"

HWY_BEFORE_NAMESPACE();
namespace vapormc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

using lm::kLaneGroups;
using lm::kMaxSlots;

// Each slot's electron in the specimen, one array per quantity so that a
// quantity of all lanes loads as one vector.
struct Lanes {
  // Energy, direction and position (y = 0 where the first flight ended).
  alignas(64) double e[kMaxSlots];
  alignas(64) double cx[kMaxSlots];
  alignas(64) double cy[kMaxSlots];
  alignas(64) double cz[kMaxSlots];
  alignas(64) double x[kMaxSlots];
  alignas(64) double y[kMaxSlots];
  alignas(64) double z[kMaxSlots];
  alignas(64) double y_before[kMaxSlots];  // y and z before the last step
  alignas(64) double z_before[kMaxSlots];
  alignas(64) double depth[kMaxSlots];   // the primary's specimen region depth
  alignas(64) double active[kMaxSlots];  // 1 while the slot carries a primary
  double scale_b[kMaxSlots];             // pixels per angstrom of the region
  int x0[kMaxSlots];                     // pixel column of y = 0
  lm::LaneCounters<> counters;
};

// Slot l's uniforms one at a time, for the tracers run on one lane.
struct SlotStream {
  lm::LaneCounters<>& counters;
  std::size_t l;
  std::uint32_t seed;
  double NextUniform() { return counters.Next(l, seed, 0); }
};
using SlotRandom = GasCounterReads<SlotStream>;

// An idle slot computes on a harmless electron; its results are ignored.
void MakeIdle(const GasRun& run, Lanes& s, std::size_t l) {
  s.active[l] = 0;
  s.e[l] = run.constants.e0;
  s.cx[l] = s.cy[l] = 0;
  s.cz[l] = 1;
  s.x[l] = s.y[l] = s.z[l] = 0;
  s.depth[l] = 1e300;
  s.scale_b[l] = 0;
  s.x0[l] = 0;
  s.counters.Start(l, 0);
}

// Gives slot l the next primary of [*next, end) that reaches a first
// collision in the specimen (those that end in the gas or pass the region in
// their first flight are tallied on the way), or leaves it idle when none is
// left. False when control says stop.
bool Refill(GasRun& run, Lanes& s, std::size_t l, std::uint32_t seed, std::int64_t& next, std::int64_t end,
            const simcore::BlockControl& control) {
  CounterGasSink no_drawing;
  for (;;) {
    if (next >= end) {
      MakeIdle(run, s, l);
      return true;
    }
    if (!control.KeepGoing()) return false;
    s.counters.Start(l, static_cast<std::uint64_t>(next++));
    SlotRandom random{{s.counters, l, seed}};
    if (!TracePrimaryInGas(run, random, no_drawing)) continue;
    const double e = run.handover.e;
    const std::optional<SpecimenStart> start = EnterSpecimen(run, random, no_drawing, e);
    if (!start) continue;
    s.active[l] = 1;
    s.e[l] = e;
    s.cx[l] = start->dir.cx;
    s.cy[l] = start->dir.cy;
    s.cz[l] = start->dir.cz;
    s.x[l] = s.y[l] = 0;
    s.z[l] = start->z;
    s.depth[l] = start->depth;
    s.scale_b[l] = start->scale_b;
    s.x0[l] = start->x0;
    return true;
  }
}

// The latest primary of the block whose BSE reached the aperture, with its bins.
struct LastBse {
  std::int64_t index = -1;
  int position_bin = 0, energy_bin = 0;
};

// Slot l's electron left the specimen surface in its last step: its BSE goes
// up through the gas on the slot's stream and is booked.
void Backscatter(GasRun& run, Lanes& s, std::size_t l, std::uint32_t seed, LastBse& last) {
  const GasRunConstants& c = run.constants;
  CounterGasSink no_drawing;
  const double e = s.e[l];
  const int x_exit = detail::PixelPlusFloor(s.x0[l], s.y[l] * s.scale_b[l]);
  const std::int64_t before = run.tally.bse_at_aperture;
  SlotRandom random{{s.counters, l, seed}};
  LeaveSpecimen(run, random, no_drawing,
                {x_exit, s.y[l] - s.y_before[l], s.z_before[l] - s.z[l], e, detail::Pen(e, c.e0, c.emin_b)});
  if (run.tally.bse_at_aperture == before) return;
  BookBseIntoHistograms(run.tally);
  const auto index = static_cast<std::int64_t>(s.counters.index[l]);
  if (index > last.index) last = {index, run.tally.last_position_bin, run.tally.last_energy_bin};
}

template <class D>
bool RunLanes(D d, GasRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
              const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kLaneGroups;
  Lanes s;
  std::int64_t next = first;
  for (std::size_t l = 0; l < slots; ++l) {
    if (!Refill(run, s, l, seed, next, end, control)) return false;
  }
  std::size_t busy = slots;
  for (std::size_t l = 0; l < slots; ++l) busy -= s.active[l] == 0;

  const lm::LaneMaterial<D> m = lm::BroadcastMaterial(d, mcphysics::FactorsOf(run.constants.specimen));
  const V zero = hn::Zero(d);
  const V emin = hn::Set(d, run.constants.emin_b);
  LastBse last;
  alignas(64) double kinds[kMaxSlots];
  while (busy > 0) {
    lm::LaneStep<D> steps[kLaneGroups];
#pragma GCC unroll 4
    for (std::size_t gi = 0; gi < kLaneGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneElectron<D> p{hn::Load(d, s.e + o), hn::Load(d, s.cx + o), hn::Load(d, s.cy + o),
                                  hn::Load(d, s.cz + o), hn::Load(d, s.x + o), hn::Load(d, s.y + o),
                                  hn::Load(d, s.z + o)};
      V r[3];
      lm::LaneBlockUniforms(d, s.counters, o, seed, 0, r);
      steps[gi] = lm::LaneCollide(d, m, p, r[0], r[1], r[2]);
    }

    bool events = false;
    for (std::size_t gi = 0; gi < kLaneGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneStep<D>& step = steps[gi];
      const auto active = hn::Gt(hn::Load(d, s.active + o), zero);
      const auto up = hn::Le(step.z, zero);
      const auto down = hn::AndNot(up, hn::Ge(step.z, hn::Load(d, s.depth + o)));
      const auto inside = hn::AndNot(hn::Or(up, down), active);

      // Every lane turns and moves; only a lane that stayed inside loses energy.
      hn::Store(hn::Load(d, s.y + o), d, s.y_before + o);
      hn::Store(hn::Load(d, s.z + o), d, s.z_before + o);
      hn::Store(step.cx, d, s.cx + o);
      hn::Store(step.cy, d, s.cy + o);
      hn::Store(step.cz, d, s.cz + o);
      hn::Store(step.x, d, s.x + o);
      hn::Store(step.y, d, s.y + o);
      hn::Store(step.z, d, s.z + o);
      hn::Store(hn::IfThenElse(inside, step.e, hn::Load(d, s.e + o)), d, s.e + o);

      // What ended each lane's primary in this step: 0 nothing, 1 it left
      // through the surface, 2 it passed the region's bottom, 3 absorption.
      V kind = hn::IfThenElseZero(hn::And(active, up), hn::Set(d, 1.0));
      kind = hn::IfThenElse(hn::And(active, down), hn::Set(d, 2.0), kind);
      kind = hn::IfThenElse(hn::And(inside, hn::Le(step.e, emin)), hn::Set(d, 3.0), kind);
      hn::Store(kind, d, kinds + o);
      events |= !hn::AllTrue(d, hn::Eq(kind, zero));
    }
    if (!events) continue;

    for (std::size_t l = 0; l < slots; ++l) {
      if (kinds[l] == 0) continue;
      if (kinds[l] == 1) Backscatter(run, s, l, seed, last);
      if (!Refill(run, s, l, seed, next, end, control)) return false;
      if (s.active[l] == 0) --busy;
    }
  }
  if (last.index >= 0) {
    run.tally.last_position_bin = last.position_bin;
    run.tally.last_energy_bin = last.energy_bin;
  }
  return true;
}

bool RunLanesOf(GasRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                const simcore::BlockControl& control) {
  return lm::WithLaneWidth(lanes, [&](auto d) HWY_ATTR { return RunLanes(d, run, seed, first, end, control); });
}

}  // namespace HWY_NAMESPACE
}  // namespace vapormc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace vapormc {

HWY_EXPORT(RunLanesOf);

bool RunGasLaneBlock(GasRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                     const simcore::BlockControl& control) {
  return HWY_DYNAMIC_DISPATCH(RunLanesOf)(run, seed, first, end, lanes, control);
}

}  // namespace vapormc
#endif
