// The random numbers of a DEPTHMC run: the shared table read through a single
// cursor, refilled at its end from the next 16-bit seed (65535 wraps to 0).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "physics/random_table.h"
#include "physics/scattering.h"

namespace depthmc {

// What a step takes of an entry's uniform u, computed once for every entry
// value: the term 1 / sqrt(u) - 1 of the deflection, and the cosine and sine
// of the azimuth 6.2831853 u.
struct DepthEntryFunctions {
  double deflection;
  double cos_phi, sin_phi;
};

const std::array<DepthEntryFunctions, mcphysics::RandomTable::kValues>& AllDepthEntryFunctions();

class DepthRandom {
 public:
  // Seeds the generator and fills the table; the cursor is not moved.
  void Fill(std::uint16_t seed) { table_.Fill(seed); }
  void ResetCursor() { cursor_ = 0; }

  // The entry under the cursor as a uniform in (0, 1); the cursor stays.
  double Draw() const { return mcphysics::RandomTable::Uniform(table_.Entry(cursor_)); }
  // The functions of that uniform.
  const DepthEntryFunctions& Functions() const { return functions_[table_.Entry(cursor_)]; }

  void Advance() {
    if (++cursor_ == mcphysics::RandomTable::kEntries) {
      table_.Fill(static_cast<std::uint16_t>(table_.Seed() + 1));
      cursor_ = 0;
    }
  }

  // The functions of the entry under the cursor as a step reads them.
  double DeflectionTerm() const { return Functions().deflection; }
  const DepthEntryFunctions& AzimuthTerms() const { return Functions(); }

  int Cursor() const { return cursor_; }
  std::uint16_t Seed() const { return table_.Seed(); }

 private:
  mcphysics::RandomTable table_;
  int cursor_ = 0;
  const DepthEntryFunctions* functions_ = AllDepthEntryFunctions().data();
};

}  // namespace depthmc
