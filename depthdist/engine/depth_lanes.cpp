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
  // kept for the steps above the edge only, in the slot that ran the step.
  alignas(64) std::int32_t bin[kSteps][kSlots];
  alignas(64) double weight[kSteps][kSlots];
  alignas(64) double steps[kSlots];  // steps the trajectory ran, the last one included
  int trajectory[kSlots];  // the trajectory of the batch each slot carries
  int slot_of[kSlots];     // and the slot of each trajectory
  // The slots each trajectory ran in: from step part_start[t][p] on in slot
  // part_slot[t][p], for its part_count[t] parts. A trajectory moves only
  // into a hole of an earlier group, so it has kGroups parts at most.
  int part_count[kSlots];
  int part_start[kSlots][kGroups];
  int part_slot[kSlots][kGroups];
  lm::LaneCounters<kSlots> counters;
};

// Exchanges the trajectories of slots a and b with their states and
// streams. The records of the steps run so far stay where they are.
void SwapSlots(Lanes& s, std::size_t a, std::size_t b) {
  using std::swap;
  for (double* q : {s.cx, s.cy, s.cz, s.z, s.active, s.steps}) swap(q[a], q[b]);
  for (auto& q : s.uniforms) swap(q[a], q[b]);
  swap(s.trajectory[a], s.trajectory[b]);
  s.slot_of[s.trajectory[a]] = static_cast<int>(a);
  s.slot_of[s.trajectory[b]] = static_cast<int>(b);
  lm::LaneCounters<kSlots>& c = s.counters;
  swap(c.index[a], c.index[b]);
  swap(c.block[a], c.block[b]);
  swap(c.used[a], c.used[b]);
  swap(c.after[a], c.after[b]);
}

// Moves the trajectory in slot `from`, inside, into the slot `hole` of a
// trajectory that ended, after step `step`: the steps after it are recorded
// in the hole. The ended trajectory's records, all of steps up to `step`,
// stay in the hole, since the moved one records only later steps there.
void MoveIntoHole(Lanes& s, std::size_t from, std::size_t hole, int step) {
  const int t = s.trajectory[from];
  const int p = s.part_count[t]++;
  s.part_start[t][p] = step + 1;
  s.part_slot[t][p] = static_cast<int>(hole);
  SwapSlots(s, from, hole);
}

// DepthBinOfRatio(v) of every lane. Only a v above 0 can give a bin above
// 0, and there RoundHalfUp rounds up from a fraction v - floor(v) of a half;
// a negative v or NaN gives bin 0, infinity bin kSteps.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V LaneDepthBin(D d, V v) {
  const V floor = hn::Floor(v);
  const V rounded = hn::Add(floor, hn::IfThenElseZero(hn::Ge(hn::Sub(v, floor), hn::Set(d, 0.5)), hn::Set(d, 1.0)));
  return hn::IfThenElseZero(hn::Gt(rounded, hn::Zero(d)), hn::Min(rounded, hn::Set(d, static_cast<double>(kSteps))));
}

// The direction after a step's deflection of every lane, from the step's
// deflection factor a E0 / E, the direction before it and the uniforms r1
// (polar angle) and r2 (azimuth): the plural-scattering angle tan(theta/2) =
// factor (1/sqrt(r1) - 1) and mcphysics::TurnDirection, arranged to divide
// less, a cx of exactly 0 taken as 0.0001 and a cz of 0 as 1e-6 first.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void LaneTurn(D d, double factor, V& cx, V& cy, V& cz, V r1, V r2) {
  const V one = hn::Set(d, 1.0);
  // With q = sqrt(r1) and a = factor (1 - q), tan(theta/2) = a / q, so
  // cos(theta) = (r1 - a^2) / (r1 + a^2) and sin(theta) = 2 a q / (r1 + a^2).
  const V q = hn::Sqrt(r1);
  const V a = hn::Mul(hn::Set(d, factor), hn::Sub(one, q));
  const V a2 = hn::Mul(a, a);
  const V sum = hn::Add(r1, a2);
  V cos_phi, sin_phi;
  lm::LaneAzimuth(d, r2, cos_phi, sin_phi);

  const V zero = hn::Zero(d);
  const V x = hn::IfThenElse(hn::Eq(cx, zero), hn::Set(d, 0.0001), cx);
  const V z = hn::IfThenElse(hn::Eq(cz, zero), hn::Set(d, 1e-6), cz);
  const V y = cy;
  // am = 1 / sqrt(1 + an^2) and an am for an = -x / z are root = 1 /
  // sqrt(x^2 + z^2) times |z| and -x sign(z); root sin(theta) and
  // cos(theta) come from the one division g = root / (r1 + a^2).
  const V norm = hn::Sqrt(hn::Add(hn::Mul(x, x), hn::Mul(z, z)));
  const V g = hn::Div(one, hn::Mul(sum, norm));
  const V cos_theta = hn::Mul(hn::Sub(r1, a2), hn::Mul(norm, g));
  const V root_sin = hn::Mul(hn::Mul(hn::Add(a, a), q), g);
  const V v1 = hn::Mul(hn::Abs(z), root_sin);
  const V v2 = hn::Mul(hn::Neg(x), hn::CopySign(root_sin, z));
  cx = hn::Add(hn::Add(hn::Mul(x, cos_theta), hn::Mul(v1, cos_phi)), hn::Mul(hn::Mul(y, v2), sin_phi));
  cy = hn::Add(hn::Mul(y, cos_theta), hn::Mul(sin_phi, hn::Sub(hn::Mul(z, v1), hn::Mul(x, v2))));
  cz = hn::Sub(hn::Add(hn::Mul(z, cos_theta), hn::Mul(v2, cos_phi)), hn::Mul(hn::Mul(y, v1), sin_phi));
}

// What a step of every lane takes from the run, computed once per step: the
// deflection factor, the step length and its inverse, and, for a step above
// the edge, the weight of a whole step.
struct StepTerms {
  double factor;
  double step_um;
  double per_step;
  double weight;
  bool above;
};

StepTerms TermsOf(const DepthRun& run, int step) {
  const double s = run.constants.step_um;
  return {DeflectionFactor(run, step), s, 1 / s, run.weights[step] * s, run.energies[step] > run.edge};
}

// One step of the trajectories in slots o to o + Lanes(d) - 1, the step's
// three uniforms given: RunDepthCounterTrajectory's step, operation for
// operation, the contribution of a step above the edge recorded. Returns the
// lanes that left the surface.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> LaneStep(D d, const StepTerms& t, Lanes& s, std::size_t o, int step, V r1, V r2, V r3) {
  const V zero = hn::Zero(d);
  V ncx = hn::Load(d, s.cx + o), ncy = hn::Load(d, s.cy + o), ncz = hn::Load(d, s.cz + o);
  LaneTurn(d, t.factor, ncx, ncy, ncz, r1, r2);
  const V z = hn::Load(d, s.z + o);
  const V z_end = hn::Add(z, hn::Mul(hn::Set(d, t.step_um), ncz));

  if (t.above) {
    const V qs = hn::Set(d, t.weight);
    const hn::Rebind<std::int32_t, D> di;
    hn::Store(hn::DemoteTo(di, LaneDepthBin(d, hn::Mul(z, hn::Set(d, t.per_step)))), di, s.bin[step] + o);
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
  int above_count = 0;
  for (int k = 0; k < kSteps; ++k) {
    above_before[k] = above_count;
    if (run.energies[k] > run.edge) above[above_count++] = k;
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
      s.part_count[l] = 1;
      s.part_start[l][0] = 0;
      s.part_slot[l][0] = static_cast<int>(l);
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
      const StepTerms terms = TermsOf(run, k);
      for (std::size_t o = 0; o < groups * n; o += n) {
        // Uniforms 3k, 3k + 1 and 3k + 2 of each lane's stream.
        const double* u = s.uniforms[3 * (k % 4)] + o;
        const auto left =
            LaneStep(d, terms, s, o, k, hn::Load(d, u), hn::Load(d, u + kSlots), hn::Load(d, u + 2 * kSlots));
        hn::Store(hn::IfThenElse(left, hn::Set(d, k + 1), hn::Load(d, s.steps + o)), d, s.steps + o);
        live -= hn::CountTrue(d, left);
      }
      // The last group's survivors move into the places of trajectories
      // that ended, while they fit in the groups before it.
      while (groups > 1 && live <= (groups - 1) * n) {
        const std::size_t last = (groups - 1) * n;
        std::size_t hole = 0;
        for (std::size_t l = last; l < last + n; ++l) {
          if (s.active[l] == 0) continue;
          while (s.active[hole] != 0) ++hole;
          MoveIntoHole(s, l, hole, k);
        }
        --groups;
      }
    }

    // The trajectories no longer inside left the surface; their
    // contributions go in the order of the trajectories run one at a time.
    run.backscattered += static_cast<std::int64_t>(count - live);
    for (std::size_t t = 0; t < count; ++t) {
      const int end = above_before[static_cast<int>(s.steps[s.slot_of[t]])];
      for (int p = 0; p < s.part_count[t]; ++p) {
        const int l = s.part_slot[t][p];
        const int part_end = p + 1 < s.part_count[t] ? above_before[s.part_start[t][p + 1]] : end;
        for (int a = above_before[s.part_start[t][p]]; a < part_end; ++a) {
          const int k = above[a];
          run.bins[s.bin[k][l]] += s.weight[k][l];
        }
      }
    }
  }
  return true;
}

bool RunLanesOf(DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                const simcore::BlockControl& control) {
  return lm::WithLaneWidth(lanes, [&](auto d) HWY_ATTR { return RunLanes(d, run, line, seed, first, end, control); });
}

void BinsOf(const double* ratios, std::int32_t* bins, std::size_t count) {
  const hn::ScalableTag<double> d;
  const hn::Rebind<std::int32_t, decltype(d)> di;
  const std::size_t n = hn::Lanes(d);
  for (std::size_t i = 0; i < count; i += n) {
    alignas(64) double v[lm::kMaxLanes] = {};
    alignas(64) std::int32_t b[lm::kMaxLanes];
    std::copy(ratios + i, ratios + std::min(count, i + n), v);
    hn::Store(hn::DemoteTo(di, LaneDepthBin(d, hn::Load(d, v))), di, b);
    std::copy(b, b + std::min(n, count - i), bins + i);
  }
}

void TurnOne(double factor, mcphysics::Direction* dir, double r1, double r2) {
  const hn::CappedTag<double, 1> d;
  hn::Vec<decltype(d)> cx = hn::Set(d, dir->cx), cy = hn::Set(d, dir->cy), cz = hn::Set(d, dir->cz);
  LaneTurn(d, factor, cx, cy, cz, hn::Set(d, r1), hn::Set(d, r2));
  *dir = {hn::GetLane(cx), hn::GetLane(cy), hn::GetLane(cz)};
}

}  // namespace HWY_NAMESPACE
}  // namespace depthmc
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace depthmc {

HWY_EXPORT(RunLanesOf);
HWY_EXPORT(TurnOne);
HWY_EXPORT(BinsOf);

bool RunDepthLaneBlock(DepthRun& run, XrayLine line, std::uint32_t seed, std::int64_t first, std::int64_t end,
                       int lanes, const simcore::BlockControl& control) {
  return HWY_DYNAMIC_DISPATCH(RunLanesOf)(run, line, seed, first, end, lanes, control);
}

void DepthLaneBins(const double* ratios, std::int32_t* bins, std::size_t count) {
  HWY_DYNAMIC_DISPATCH(BinsOf)(ratios, bins, count);
}

mcphysics::Direction DepthCounterTurn(double factor, mcphysics::Direction dir, double r1, double r2) {
  HWY_DYNAMIC_DISPATCH(TurnOne)(factor, &dir, r1, r2);
  return dir;
}

}  // namespace depthmc
#endif
