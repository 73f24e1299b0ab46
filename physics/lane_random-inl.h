// The counter streams of trajectories carried in SIMD lanes: lane l runs the
// stream of mcphysics::CounterRandom(seed, stream, index[l]), a collision
// taking the uniforms of a fresh Philox 4x32-10 block computed for a whole
// vector of lanes at once (LaneBlockUniforms), a first flight drawing one
// uniform at a time (LaneCounters::Next). The uniforms are those
// CounterRandom gives, bit for bit, on every instruction set.
//
// Included once per target by the translation units that compile for every
// target (foreach_target.h), like lane_maths-inl.h.

#if defined(MCPHYSICS_LANE_RANDOM_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef MCPHYSICS_LANE_RANDOM_INL_H_
#undef MCPHYSICS_LANE_RANDOM_INL_H_
#else
#define MCPHYSICS_LANE_RANDOM_INL_H_
#endif

#include <hwy/highway.h>

#include <cstddef>
#include <cstdint>
#include <Random123/philox.h>
#include <Random123/uniform.hpp>

HWY_BEFORE_NAMESPACE();
namespace mcphysics {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Doubles in the widest vector of this target.
constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(double);
// Groups of lanes stepped together: the groups' collisions are independent,
// so the CPU may overlap their long chains of dependent operations (whether
// that pays against the registers it takes is the engine's to measure).
constexpr std::size_t kLaneGroups = 3;
// Slots of a batch of kLaneGroups groups: every lane of every group.
constexpr std::size_t kMaxSlots = kMaxLanes * kLaneGroups;

// run(d) on the tag of `lanes` lanes (1, 2 or 4), or of the full vector for
// any other count: the lane widths a batch path runs at and is tested on.
template <class Run>
HWY_INLINE auto WithLaneWidth(int lanes, Run run) {
  switch (lanes) {
    case 1:
      return run(hn::CappedTag<double, 1>());
    case 2:
      return run(hn::CappedTag<double, 2>());
    case 4:
      return run(hn::CappedTag<double, 4>());
    default:
      return run(hn::ScalableTag<double>());
  }
}

// Each slot's counter stream: its trajectory index, the number of its next
// block, and the uniforms of the block it draws one at a time.
template <std::size_t kSlots = kMaxSlots>
struct LaneCounters {
  alignas(64) std::uint64_t index[kSlots];
  alignas(64) std::uint64_t block[kSlots];
  alignas(64) double uniforms[4][kSlots];
  int used[kSlots];             // uniforms of the current block drawn
  std::uint64_t after[kSlots];  // block[l] just after the current block was drawn

  // Slot l starts trajectory i's stream at its first block.
  void Start(std::size_t l, std::uint64_t i) {
    index[l] = i;
    block[l] = 0;
    used[l] = 4;
  }

  // The next uniform of slot l's stream, one at a time as
  // CounterRandom::NextUniform gives it; a block taken by LaneBlockUniforms
  // since the last draw ends the current block.
  double Next(std::size_t l, std::uint32_t seed, std::uint32_t stream) {
    if (used[l] == 4 || after[l] != block[l]) {
      const std::uint64_t b = block[l]++;
      const std::uint64_t i = index[l];
      const r123::Philox4x32::ctr_type counter{{static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
                                                static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)}};
      const r123::Philox4x32::ctr_type words = r123::Philox4x32()(counter, {{seed, stream}});
      for (int k = 0; k < 4; ++k) uniforms[k][l] = r123::u01<double>(words[k]);
      used[l] = 0;
      after[l] = block[l];
    }
    return uniforms[used[l]++][l];
  }

  // The first k uniforms of slot l's next block, its block number advanced:
  // what LaneBlockUniforms gives the slot, for one slot alone.
  void NextBlock(std::size_t l, std::uint32_t seed, std::uint32_t stream, double* u, int k) {
    const std::uint64_t b = block[l]++;
    const std::uint64_t i = index[l];
    const r123::Philox4x32::ctr_type counter{{static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
                                              static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)}};
    const r123::Philox4x32::ctr_type words = r123::Philox4x32()(counter, {{seed, stream}});
    for (int w = 0; w < k; ++w) u[w] = r123::u01<double>(words[w]);
  }
};

// The 64-bit products of the low 32 bits of each 64-bit lane of a and b
// (what lies above them is ignored).
template <class DU, class VU = hn::Vec<DU>>
HWY_INLINE VU MulWide([[maybe_unused]] DU du, VU a, VU b) {
#if HWY_TARGET == HWY_SCALAR
  return hn::Set(du, (hn::GetLane(a) & 0xFFFFFFFFu) * (hn::GetLane(b) & 0xFFFFFFFFu));
#else
  const hn::Repartition<std::uint32_t, DU> d32;
  return hn::MulEven(hn::BitCast(d32, a), hn::BitCast(d32, b));
#endif
}

// The key schedule of Philox 4x32-10 keyed by (seed, stream): each round's
// two key words in every lane, computed once for a batch.
struct LaneKey {
  alignas(64) std::uint64_t words[10][2][kMaxLanes];

  LaneKey(std::uint32_t seed, std::uint32_t stream) {
    std::uint32_t k0 = seed, k1 = stream;
    for (auto& round : words) {
      for (std::size_t l = 0; l < kMaxLanes; ++l) {
        round[0][l] = k0;
        round[1][l] = k1;
      }
      k0 += 0x9E3779B9u;
      k1 += 0xBB67AE85u;
    }
  }
};

// The uniform in (0, 1) that r123::u01<double> makes of the 32-bit word in
// the low half of each 64-bit lane: (w + 1/2) 2^-32, exactly, by way of the
// double 2^52 + w.
template <class D, class VU>
HWY_INLINE hn::Vec<D> WordUniform(D d, VU w) {
  const hn::RebindToUnsigned<D> du;
  const hn::Vec<D> w_plus_2_52 = hn::BitCast(d, hn::Or(w, hn::Set(du, 0x4330000000000000ull)));
  return hn::Mul(hn::Sub(w_plus_2_52, hn::Set(d, 4503599627370495.5)), hn::Set(d, 1.0 / 4294967296.0));
}

// Philox 4x32-10 of the next blocks of slots o to o + Lanes(d) - 1 with the
// key words key_word(round, 0 or 1), as r123::Philox4x32 computes it with
// each 32-bit word in a 64-bit lane, the slots' block numbers advanced; its
// first K words as uniforms in (0, 1), as r123::u01<double> gives them.
template <class D, std::size_t kSlots, std::size_t K, class KeyWord>
HWY_INLINE void PhiloxBlockUniforms(D d, LaneCounters<kSlots>& c, std::size_t o, KeyWord key_word,
                                    hn::Vec<D> (&r)[K]) {
  static_assert(K >= 1 && K <= 4, "a Philox block holds four words");
  const hn::RebindToUnsigned<D> du;
  using VU = hn::Vec<decltype(du)>;
  const VU low = hn::Set(du, 0xFFFFFFFFu);
  const VU block = hn::Load(du, c.block + o);
  hn::Store(hn::Add(block, hn::Set(du, 1)), du, c.block + o);
  const VU index = hn::Load(du, c.index + o);
  // The words c0 and c2 only ever feed the products, which take the low
  // halves of the lanes, so what lies above them is never cleared; c1 and c3
  // are whole products until the end.
  VU c0 = block, c1 = hn::ShiftRight<32>(block);
  VU c2 = index, c3 = hn::ShiftRight<32>(index);
  const VU m0 = hn::Set(du, 0xD2511F53u), m1 = hn::Set(du, 0xCD9E8D57u);
#pragma GCC unroll 10
  for (int round = 0; round < 10; ++round) {
    const VU p0 = MulWide(du, m0, c0);
    const VU p1 = MulWide(du, m1, c2);
    c0 = hn::Xor(hn::Xor(hn::ShiftRight<32>(p1), c1), key_word(du, round, 0));
    c2 = hn::Xor(hn::Xor(hn::ShiftRight<32>(p0), c3), key_word(du, round, 1));
    c1 = p1;
    c3 = p0;
  }
  const VU words[4] = {c0, c1, c2, c3};
  for (std::size_t k = 0; k < K; ++k) r[k] = WordUniform(d, hn::And(words[k], low));
}

// The uniforms of the next blocks of slots o to o + Lanes(d) - 1 (what is
// left of a block drawn one at a time is skipped, as CounterRandom::NextBlock
// skips it), keyed by a schedule made once: the fastest form.
template <class D, std::size_t kSlots, std::size_t K>
HWY_INLINE void LaneBlockUniforms(D d, LaneCounters<kSlots>& c, std::size_t o, const LaneKey& key,
                                  hn::Vec<D> (&r)[K]) {
  PhiloxBlockUniforms(
      d, c, o, [&key](auto du, int round, int word) { return hn::Load(du, key.words[round][word]); }, r);
}

// The same, keyed by (seed, stream), each round's key words broadcast.
template <class D, std::size_t kSlots, std::size_t K>
HWY_INLINE void LaneBlockUniforms(D d, LaneCounters<kSlots>& c, std::size_t o, std::uint32_t seed,
                                  std::uint32_t stream, hn::Vec<D> (&r)[K]) {
  PhiloxBlockUniforms(
      d, c, o,
      [seed, stream](auto du, int round, int word) {
        const std::uint32_t k = word == 0 ? seed + static_cast<std::uint32_t>(round) * 0x9E3779B9u
                                          : stream + static_cast<std::uint32_t>(round) * 0xBB67AE85u;
        return hn::Set(du, k);
      },
      r);
}

}  // namespace HWY_NAMESPACE
}  // namespace mcphysics
HWY_AFTER_NAMESPACE();

#endif  // MCPHYSICS_LANE_RANDOM_INL_H_
