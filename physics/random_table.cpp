/*
 * Fills the table of draws from a seed and precomputes the logarithms and azimuth functions for
 * all 32768 possible entry values.
 */
#include "physics/random_table.h"

#include <cmath>

#include "physics/scattering.h"

namespace mcphysics {

const std::array<EntryFunctions, 32768>& AllEntryFunctions() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together.
  static const std::array<EntryFunctions, 32768> table = [] {
    std::array<EntryFunctions, 32768> t{};
    for (int v = 0; v < RandomTable::kValues; ++v) {
      const UniformTriple r = RandomTable::TripleFromEntry(static_cast<std::int16_t>(v));
      const double phi = Azimuth(r.r3);
      t[v] = {std::log(RandomTable::Uniform(v)), std::log(r.r1), std::cos(phi), std::sin(phi)};
    }
    return t;
  }();
  return table;
}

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

// Seed 32766 is followed by 32767, then 1, so a refill never seeds with 0.
void RandomTable::Refill() { Fill(seed_ < 32767 ? static_cast<std::uint16_t>(seed_ + 1) : 1); }

}  // namespace mcphysics
