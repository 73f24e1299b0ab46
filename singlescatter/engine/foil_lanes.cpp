#include "singlescatter/engine/foil_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "singlescatter/engine/foil_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <cmath>
#include <cstddef>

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
  // Each lane's counter stream, of CounterRandom(seed, 0, index).
  lm::LaneCounters<kSlots> counters;
  int x_origin[kSlots];  // the pixel column where the first flight ended
};

// Gives lane l the next trajectory of [next, end) that reaches a first
// collision (those through the region in their first flight are counted on
// the way), or leaves it idle when none is left. False when control says stop.
bool Refill(FoilRun& run, Lanes& s, std::size_t l, std::uint32_t seed, std::int64_t& next, std::int64_t end,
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
      s.column[l] = s.x_origin[l] = 0;
      s.counters.Start(l, 0);
      return true;
    }
    if (!control.KeepGoing()) return false;
    s.counters.Start(l, static_cast<std::uint64_t>(next++));
    const FoilFirstFlight first = RunFoilFirstFlight(run, lm::LaneLogOf(s.counters.Next(l, seed, 0)), no_drawing);
    if (first.transmitted) continue;
    s.active[l] = 1;
    s.e[l] = run.e0;
    s.cx[l] = 0;
    s.cy[l] = run.sin_t;
    s.cz[l] = run.cos_t;
    s.x[l] = s.y[l] = 0;
    s.z[l] = first.z;
    s.x_origin[l] = first.x_origin;
    s.column[l] = first.x_origin;
    return true;
  }
}

// What ended a lane's step: nothing, the surface, the bottom of the region,
// absorption.
constexpr double kNone = 0, kUp = 1, kDown = 2, kAbsorbed = 3;

template <class D>
simcore::BlockEnd RunLanes(D d, FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end,
                           const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kGroups;
  const FoilPlotGeometry& g = run.geometry;
  Lanes s;
  std::int64_t next = first;
  for (std::size_t l = 0; l < slots; ++l) {
    if (!Refill(run, s, l, seed, next, end, control)) return simcore::BlockEnd::kStopped;
  }

  const lm::LaneMaterial<D> m = lm::BroadcastMaterial(d, mcphysics::FactorsOf(run.material));
  const V zero = hn::Zero(d);
  const V emin = hn::Set(d, run.emin);
  const V depth = hn::Set(d, run.region_depth);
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
  while (busy > 0) {
    lm::LaneStep<D> steps[kGroups];
#pragma GCC unroll 4
    for (std::size_t gi = 0; gi < kGroups; ++gi) {
      const std::size_t o = gi * n;
      const lm::LaneElectron<D> p{hn::Load(d, s.e + o), hn::Load(d, s.cx + o), hn::Load(d, s.cy + o),
                                  hn::Load(d, s.cz + o), hn::Load(d, s.x + o), hn::Load(d, s.y + o),
                                  hn::Load(d, s.z + o)};
      V r[3];
      lm::LaneBlockUniforms(d, s.counters, o, seed, 0, r);
      steps[gi] = lm::LaneCollide(d, m, p, r[0], r[1], r[2]);
    }

    bool events = false;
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

      // Every lane turns; a lane that leaves through the bottom keeps the
      // step's start, where the exit face is measured from, and only a lane
      // that stayed inside loses energy (a backscattered one is binned with
      // the energy it had before the step).
      hn::Store(step.cx, d, s.cx + o);
      hn::Store(step.cy, d, s.cy + o);
      hn::Store(step.cz, d, s.cz + o);
      hn::Store(hn::IfThenElse(down, hn::Load(d, s.x + o), step.x), d, s.x + o);
      hn::Store(hn::IfThenElse(down, hn::Load(d, s.y + o), step.y), d, s.y + o);
      hn::Store(hn::IfThenElse(down, hn::Load(d, s.z + o), step.z), d, s.z + o);
      hn::Store(hn::IfThenElse(inside, step.e, hn::Load(d, s.e + o)), d, s.e + o);

      // Absorbed as the scalar path decides it, !(e > emin).
      const auto absorbed = hn::AndNot(hn::Gt(step.e, emin), inside);
      V kind = hn::IfThenElseZero(hn::And(active, up), hn::Set(d, kUp));
      kind = hn::IfThenElse(hn::And(active, down), hn::Set(d, kDown), kind);
      kind = hn::IfThenElse(absorbed, hn::Set(d, kAbsorbed), kind);
      hn::Store(kind, d, kinds + o);
      events |= !hn::AllTrue(d, hn::Eq(kind, zero));
    }
    if (!events) continue;

    for (std::size_t l = 0; l < slots; ++l) {
      if (kinds[l] == kNone) continue;
      if (kinds[l] == kUp) {
        TallyFoilBackscatter(run, s.x_origin[l] + simcore::FloorToInt(s.y[l] * g.scale_x), s.x_origin[l], s.e[l]);
      } else if (kinds[l] == kDown) {
        TallyRegionExit(run, s.x[l], s.y[l], s.z[l], {s.cx[l], s.cy[l], s.cz[l]});
      } else {
        ++run.tally.done;
      }
      if (!Refill(run, s, l, seed, next, end, control)) return simcore::BlockEnd::kStopped;
      if (s.active[l] == 0) --busy;
    }
  }
  return simcore::BlockEnd::kDone;
}

simcore::BlockEnd RunLanesOf(FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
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
