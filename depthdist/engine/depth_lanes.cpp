#include "depthdist/engine/depth_lanes.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "depthdist/engine/depth_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/highway.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "depthdist/engine/depth_model.h"
#include "physics/lane_maths-inl.h"
#include "physics/lane_random-inl.h"

HWY_BEFORE_NAMESPACE();
namespace depthmc {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace lm = mcphysics::HWY_NAMESPACE;

// Lane groups of a batch. As trajectories leave the surface the survivors are
// packed into the first groups, so the more groups a batch has, the fuller
// they stay.
constexpr std::size_t kGroups = 8;
constexpr std::size_t kSlots = lm::kMaxLanes * kGroups;

// The trajectories of a batch, one per slot, one array per quantity so that
// a quantity of a lane group loads as one vector.
struct Lanes {
  alignas(64) double cx[kSlots];
  alignas(64) double cy[kSlots];
  alignas(64) double cz[kSlots];
  alignas(64) double z[kSlots];
  alignas(64) double active[kSlots];  // 1 until the trajectory leaves the surface
  // The uniforms of four steps, three Philox blocks: a step takes three
  // uniforms, so blocks and steps meet in phase every fourth step. They are
  // drawn ahead of the steps that take them, off the steps' chain of
  // dependent operations.
  alignas(64) double uniforms[12][kSlots];
  // Each step's contribution to the bins: the depth bin and the weight;
  // kept for the steps above the edge only.
  alignas(64) std::int32_t bin[kSteps][kSlots];
  alignas(64) double weight[kSteps][kSlots];
  int steps[kSlots];       // steps the trajectory ran, the last one included
  int trajectory[kSlots];  // the trajectory of the batch each slot carries
  int slot_of[kSlots];     // and the slot of each trajectory
  lm::LaneCounters<kSlots> counters;
};

// Exchanges the trajectories of slots a and b with their states, streams and
// the records of their first `recorded` steps.
void SwapSlots(Lanes& s, std::size_t a, std::size_t b, int recorded) {
  using std::swap;
  for (double* q : {s.cx, s.cy, s.cz, s.z, s.active}) swap(q[a], q[b]);
  for (auto& q : s.uniforms) swap(q[a], q[b]);
  for (int k = 0; k < recorded; ++k) {
    swap(s.bin[k][a], s.bin[k][b]);
    swap(s.weight[k][a], s.weight[k][b]);
  }
  swap(s.steps[a], s.steps[b]);
  swap(s.trajectory[a], s.trajectory[b]);
  s.slot_of[s.trajectory[a]] = static_cast<int>(a);
  s.slot_of[s.trajectory[b]] = static_cast<int>(b);
  lm::LaneCounters<kSlots>& c = s.counters;
  swap(c.index[a], c.index[b]);
  swap(c.block[a], c.block[b]);
  swap(c.used[a], c.used[b]);
  swap(c.after[a], c.after[b]);
}

// DepthBin(z, s) of every lane from v = z / s. Only a v above 0 can give a
// bin above 0, and there RoundHalfUp's fraction is v - floor(v); a negative
// v or NaN gives bin 0 as in DepthBin.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneDepthBin(D d, V v) {
  const V floor = hn::Floor(v);
  const V rounded = hn::IfThenElse(hn::Lt(hn::Sub(v, floor), hn::Set(d, 0.5)), floor, hn::Ceil(v));
  return hn::IfThenElseZero(hn::Gt(rounded, hn::Zero(d)), hn::Min(rounded, hn::Set(d, static_cast<double>(kSteps))));
}

// One step of the trajectories in slots o to o + Lanes(d) - 1, the step's
// three uniforms given: RunDepthTrajectory's deflection and turn, operation
// for operation, and the contribution of a step above the edge recorded.
// Returns the lanes that left the surface.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> LaneStep(D d, const DepthRun& run, Lanes& s, std::size_t o, int step, bool above, V r1, V r2,
                                V r3) {
  const DepthConstants& c = run.constants;
  const V zero = hn::Zero(d);
  const V one = hn::Set(d, 1.0);
  const V step_um = hn::Set(d, c.step_um);
  const V deflection = hn::Sub(hn::Div(one, hn::Sqrt(r1)), one);
  const V t = hn::Div(hn::Mul(hn::Mul(hn::Set(d, c.a), deflection), hn::Set(d, c.e0)), hn::Set(d, run.energies[step]));
  const V t2 = hn::Mul(t, t);
  const V cos_theta = hn::Div(hn::Sub(one, t2), hn::Add(one, t2));
  const V sin_theta = hn::Div(hn::Mul(hn::Set(d, 2.0), t), hn::Add(one, t2));
  V cos_phi, sin_phi;
  lm::LaneAzimuth(d, r2, cos_phi, sin_phi);

  // mcphysics::TurnDirection, a cx of exactly 0 taken as 0.0001 first.
  V cx = hn::Load(d, s.cx + o);
  cx = hn::IfThenElse(hn::Eq(cx, zero), hn::Set(d, 0.0001), cx);
  V cz = hn::Load(d, s.cz + o);
  cz = hn::IfThenElse(hn::Eq(cz, zero), hn::Set(d, 1e-6), cz);
  const V cy = hn::Load(d, s.cy + o);
  const V an = hn::Div(hn::Neg(cx), cz);
  const V am = hn::Div(one, hn::Sqrt(hn::Add(one, hn::Mul(an, an))));
  const V v1 = hn::Mul(am, sin_theta);
  const V v2 = hn::Mul(hn::Mul(an, am), sin_theta);
  const V ncx = hn::Add(hn::Add(hn::Mul(cx, cos_theta), hn::Mul(v1, cos_phi)), hn::Mul(hn::Mul(cy, v2), sin_phi));
  const V ncy = hn::Add(hn::Mul(cy, cos_theta), hn::Mul(sin_phi, hn::Sub(hn::Mul(cz, v1), hn::Mul(cx, v2))));
  const V ncz = hn::Sub(hn::Add(hn::Mul(cz, cos_theta), hn::Mul(v2, cos_phi)), hn::Mul(hn::Mul(cy, v1), sin_phi));
  const V z = hn::Load(d, s.z + o);
  const V z_end = hn::Add(z, hn::Mul(step_um, ncz));

  if (above) {
    const V qs = hn::Set(d, run.weights[step] * c.step_um);
    const hn::Rebind<std::int32_t, D> di;
    hn::Store(hn::DemoteTo(di, LaneDepthBin(d, hn::Div(z, step_um))), di, s.bin[step] + o);
    hn::Store(hn::IfThenElse(hn::Gt(z_end, zero), qs, hn::Mul(qs, r3)), d, s.weight[step] + o);
  }
  hn::Store(ncx, d, s.cx + o);
  hn::Store(ncy, d, s.cy + o);
  hn::Store(ncz, d, s.cz + o);
  hn::Store(z_end, d, s.z + o);
  const V active = hn::Load(d, s.active + o);
  const auto left = hn::And(hn::Gt(active, zero), hn::Le(z_end, zero));
  hn::Store(hn::IfThenZeroElse(left, active), d, s.active + o);
  return left;
}

template <class D>
bool RunLanes(D d, DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end,
              const simcore::BlockControl& control) {
  using V = hn::Vec<D>;
  const std::size_t n = hn::Lanes(d);
  const std::size_t slots = n * kGroups;
  const DepthConstants& c = run.constants;
  // The steps that add to the bins: those above the line's edge.
  // above_before[k] of them come before step k.
  int above[kSteps];
  int above_before[kSteps + 1];
  bool is_above[kSteps];
  int above_count = 0;
  for (int k = 0; k < kSteps; ++k) {
    above_before[k] = above_count;
    is_above[k] = run.energies[k] > run.edge;
    if (is_above[k]) above[above_count++] = k;
  }
  above_before[kSteps] = above_count;

  Lanes s{};
  const lm::LaneKey key(seed, static_cast<std::uint32_t>(line));
  for (std::int64_t next = first; next < end; next += static_cast<std::int64_t>(slots)) {
    if (!control.KeepGoing()) return false;
    const std::size_t count = static_cast<std::size_t>(std::min<std::int64_t>(end - next, slots));
    for (std::size_t l = 0; l < slots; ++l) {
      s.counters.Start(l, static_cast<std::uint64_t>(next) + l);
      s.cx[l] = 0;
      s.cy[l] = c.sin_t;
      s.cz[l] = c.cos_t;
      s.z[l] = 0;
      s.active[l] = l < count ? 1 : 0;
      s.steps[l] = kSteps;
      s.trajectory[l] = s.slot_of[l] = static_cast<int>(l);
    }
    std::size_t groups = (count + n - 1) / n;  // the groups that still carry a trajectory
    std::size_t live = count;                  // trajectories still inside

    for (int k = 0; k < kSteps && live > 0; ++k) {
      if (k % 4 == 0) {
        for (std::size_t o = 0; o < groups * n; o += n) {
          for (int b = 0; b < 3; ++b) {
            V w[4];
            lm::LaneBlockUniforms(d, s.counters, o, key, w);
            for (int i = 0; i < 4; ++i) hn::Store(w[i], d, s.uniforms[4 * b + i] + o);
          }
        }
      }
      for (std::size_t o = 0; o < groups * n; o += n) {
        // Uniforms 3k, 3k + 1 and 3k + 2 of each lane's stream.
        const double* u = s.uniforms[3 * (k % 4)] + o;
        const auto left = LaneStep(d, run, s, o, k, is_above[k], hn::Load(d, u), hn::Load(d, u + kSlots),
                                   hn::Load(d, u + 2 * kSlots));
        if (hn::AllFalse(d, left)) continue;
        std::uint8_t bits[8] = {};  // room for a mask of 64 lanes
        hn::StoreMaskBits(d, left, bits);
        for (std::size_t l = 0; l < n; ++l) {
          if ((bits[l / 8] >> (l % 8)) & 1) {
            s.steps[o + l] = k + 1;
            ++run.backscattered;
            --live;
          }
        }
      }
      // The last group's survivors move into the places of trajectories
      // that ended, while they fit in the groups before it.
      while (groups > 1 && live <= (groups - 1) * n) {
        const std::size_t last = (groups - 1) * n;
        std::size_t hole = 0;
        for (std::size_t l = last; l < last + n; ++l) {
          if (s.active[l] == 0) continue;
          while (s.active[hole] != 0) ++hole;
          SwapSlots(s, l, hole, k + 1);
        }
        --groups;
      }
    }

    // The contributions in the order of the trajectories run one at a time.
    for (std::size_t t = 0; t < count; ++t) {
      const int l = s.slot_of[t];
      for (int a = 0; a < above_before[s.steps[l]]; ++a) {
        const int k = above[a];
        run.bins[s.bin[k][l]] += s.weight[k][l];
      }
    }
  }
  return true;
}

bool RunLanesOf(DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                const simcore::BlockControl& control) {
  switch (lanes) {
    case 1:
      return RunLanes(hn::CappedTag<double, 1>(), run, line, seed, first, end, control);
    case 2:
      return RunLanes(hn::CappedTag<double, 2>(), run, line, seed, first, end, control);
    case 4:
      return RunLanes(hn::CappedTag<double, 4>(), run, line, seed, first, end, control);
    default:
      return RunLanes(hn::ScalableTag<double>(), run, line, seed, first, end, control);
  }
}

}  // namespace HWY_NAMESPACE
}  // namespace depthmc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace depthmc {

HWY_EXPORT(RunLanesOf);

bool RunDepthLaneBlock(DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end,
                       int lanes, const simcore::BlockControl& control) {
  return HWY_DYNAMIC_DISPATCH(RunLanesOf)(run, line, seed, first, end, lanes, control);
}

}  // namespace depthmc
#endif
