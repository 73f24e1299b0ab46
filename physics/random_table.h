// The table of 1000 pseudo-random integers all simulators draw from, with the
// generator that fills it and the two read cursors of the multilayer engine.
//
// The other engines read the same table under different cursor rules (their
// own start positions, advance-before-read, wrap without refill); they use the
// primitives Entry, Refill, Fill, Uniform and TripleFromEntry directly.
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

class RandomTable {
 public:
  static constexpr int kEntries = 1000;

  // Seeds the generator, fills all entries and puts both cursors at 0.
  void Init(std::uint16_t seed);
  // Seeds the generator and fills all entries; the cursors stay where they are.
  void Fill(std::uint16_t seed);
  // The refill on wrap: the next seed (seed + 1, or 1 after 32767), then Fill.
  void Refill();
  // Advances a cursor by one; reaching kEntries refills and puts it at 0.
  void Advance(int& cursor);

  // Reads table[first_cursor] as a uniform, then advances first_cursor.
  double NextFirstFlightUniform();
  // Three uniforms from a generator seeded with table[collision_cursor],
  // then advances collision_cursor.
  UniformTriple NextCollisionTriple();

  // A draw as a uniform number strictly inside (0, 1).
  static double Uniform(int draw) { return (draw + 0.5) / 32768.0; }
  // Three draws of a generator seeded with a table entry, as uniforms.
  static UniformTriple TripleFromEntry(std::int16_t entry);

  std::int16_t Entry(int index) const { return entries_[index]; }
  std::uint16_t Seed() const { return seed_; }

  int first_cursor = 0;
  int collision_cursor = 0;

 private:
  std::array<std::int16_t, kEntries> entries_{};
  std::uint16_t seed_ = 0;
};

}  // namespace mcphysics
