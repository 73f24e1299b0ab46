// The table of 1000 pseudo-random integers all simulators draw from, with the
// generator that fills it and the two read cursors of the multilayer engine.
//
// The other engines read the same table under different cursor rules (their
// own start positions, advance-before-read, wrap without refill); they use the
// primitives Entry, Refill, Fill, Uniform and CollisionFromEntry directly.
//
// An entry's value (0 to 32767) alone decides its uniform and the collision
// triple it seeds, so the logarithms and the azimuth's cosine and sine the
// engines take of them are computed once for every value, with the same
// expressions the engines would evaluate, and looked up.
#pragma once

#include <array>
#include <cstdint>

namespace mcphysics {

// The classic 32-bit linear congruential generator: state x 22695477 + 1,
// each draw returns bits 16 to 30 of the new state (0 to 32767).
class Lcg {
 public:
  explicit Lcg(std::uint16_t seed) : state_(seed) {}
  int Next() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_;
};

struct UniformTriple {
  double r1, r2, r3;
};

// The functions of one entry value: ln of its uniform (first flights), and of
// the triple it seeds ln r1 (the step length) and the cosine and sine of the
// azimuth 6.2831853 r3.
struct EntryFunctions {
  double ln_uniform;
  double ln_r1;
  double cos_phi, sin_phi;
};

// A collision's three uniforms with the functions of them, and the entry value
// that seeded them, which indexes further per-value tables (see EntryPowers).
struct CollisionTriple : UniformTriple {
  int value;
  double ln_r1;
  double cos_phi, sin_phi;
};

// The functions of every entry value, computed on first use.
const std::array<EntryFunctions, 32768>& AllEntryFunctions();

inline const EntryFunctions& FunctionsOf(std::int16_t value) {
  static const EntryFunctions* const functions = AllEntryFunctions().data();
  return functions[value];
}

inline void PrefetchFunctionsOf(std::int16_t value) { __builtin_prefetch(&FunctionsOf(value)); }

class RandomTable {
 public:
  static constexpr int kEntries = 1000;
  static constexpr int kValues = 32768;  // an entry lies in 0 to 32767

  // Seeds the generator, fills all entries and puts both cursors at 0.
  void Init(std::uint16_t seed);
  // Seeds the generator and fills all entries; the cursors stay where they are.
  void Fill(std::uint16_t seed);
  // The refill on wrap: the next seed (seed + 1, or 1 after 32767), then Fill.
  void Refill();
  // Advances a cursor by one; reaching kEntries refills and puts it at 0.
  void Advance(int& cursor) {
    if (++cursor >= kEntries) {
      Refill();
      cursor = 0;
    }
  }

  // Reads table[first_cursor] as a uniform, then advances first_cursor.
  double NextFirstFlightUniform() {
    const double u = Uniform(entries_[first_cursor]);
    Advance(first_cursor);
    return u;
  }
  // The same read, giving ln of the uniform.
  double NextFirstFlightLogUniform() {
    const double ln_u = LogUniform(entries_[first_cursor]);
    Advance(first_cursor);
    return ln_u;
  }
  // Three uniforms from a generator seeded with table[collision_cursor],
  // then advances collision_cursor. The next collision's functions are
  // fetched into the cache meanwhile: on a busy machine a miss there costs
  // more than the collision.
  CollisionTriple NextCollisionTriple() {
    const CollisionTriple triple = CollisionFromEntry(entries_[collision_cursor]);
    Advance(collision_cursor);
    PrefetchFunctionsOf(entries_[collision_cursor]);
    return triple;
  }

  // A draw as a uniform number strictly inside (0, 1).
  static double Uniform(int draw) { return (draw + 0.5) / 32768.0; }
  // Three draws of a generator seeded with a table entry, as uniforms.
  static UniformTriple TripleFromEntry(std::int16_t entry) {
    Lcg generator(static_cast<std::uint16_t>(entry));
    const int r1 = generator.Next();
    const int r2 = generator.Next();
    const int r3 = generator.Next();
    return {Uniform(r1), Uniform(r2), Uniform(r3)};
  }
  // ln Uniform(entry).
  static double LogUniform(std::int16_t entry) { return FunctionsOf(entry).ln_uniform; }
  // TripleFromEntry with the functions of the triple.
  static CollisionTriple CollisionFromEntry(std::int16_t entry) {
    const EntryFunctions& f = FunctionsOf(entry);
    return {TripleFromEntry(entry), entry, f.ln_r1, f.cos_phi, f.sin_phi};
  }

  std::int16_t Entry(int index) const { return entries_[index]; }
  std::uint16_t Seed() const { return seed_; }

  int first_cursor = 0;
  int collision_cursor = 0;

 private:
  std::array<std::int16_t, kEntries> entries_{};
  std::uint16_t seed_ = 0;
};

}  // namespace mcphysics
