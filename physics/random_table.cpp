#include "physics/random_table.h"

namespace mcphysics {

void RandomTable::Init(std::uint16_t seed) {
  Fill(seed);
  first_cursor = 0;
  collision_cursor = 0;
}

void RandomTable::Fill(std::uint16_t seed) {
  seed_ = seed;
  Lcg generator(seed);
  for (auto& entry : entries_) entry = static_cast<std::int16_t>(generator.Next());
}

void RandomTable::Refill() { Fill(seed_ < 32767 ? static_cast<std::uint16_t>(seed_ + 1) : 1); }

void RandomTable::Advance(int& cursor) {
  if (++cursor >= kEntries) {
    Refill();
    cursor = 0;
  }
}

double RandomTable::NextFirstFlightUniform() {
  const double u = Uniform(entries_[first_cursor]);
  Advance(first_cursor);
  return u;
}

UniformTriple RandomTable::NextCollisionTriple() {
  const UniformTriple triple = TripleFromEntry(entries_[collision_cursor]);
  Advance(collision_cursor);
  return triple;
}

UniformTriple RandomTable::TripleFromEntry(std::int16_t entry) {
  Lcg generator(static_cast<std::uint16_t>(entry));
  const int r1 = generator.Next();
  const int r2 = generator.Next();
  const int r3 = generator.Next();
  return {Uniform(r1), Uniform(r2), Uniform(r3)};
}

}  // namespace mcphysics
