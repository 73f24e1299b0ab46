// How the gas-path engine reads the shared random table: the primary's first
// flight reads and then advances, the specimen's and the BSE's first flights
// advance and then read, collision triples wrap without a refill and the
// refill comes after the step instead.
#pragma once

#include <cmath>

#include "physics/counter_random.h"
#include "physics/random_table.h"

namespace vapormc {

// First flight in the specimen or of a BSE in the gas: advance first_cursor
// (1000 wraps to 0 without a refill), then read it; gives ln of the uniform.
inline double AdvanceThenReadFirstFlightLog(mcphysics::RandomTable& table) {
  if (++table.first_cursor >= mcphysics::RandomTable::kEntries) table.first_cursor = 0;
  return table.LogUniform(table.Entry(table.first_cursor));
}

// A collision triple: collision_cursor above 999 wraps to 0 without a
// refill; the entry seeds three draws; the cursor advances without a refill.
inline mcphysics::CollisionTriple GasCollisionTriple(mcphysics::RandomTable& table) {
  if (table.collision_cursor >= mcphysics::RandomTable::kEntries) table.collision_cursor = 0;
  const mcphysics::CollisionTriple triple = table.CollisionFromEntry(table.Entry(table.collision_cursor++));
  if (table.collision_cursor < mcphysics::RandomTable::kEntries)
    mcphysics::PrefetchFunctionsOf(table.Entry(table.collision_cursor));
  return triple;
}

// After a step that ends inside the gas column or the specimen: a
// collision_cursor above 999 refills the table and goes back to 0.
inline void RefillAfterStep(mcphysics::RandomTable& table) {
  if (table.collision_cursor >= mcphysics::RandomTable::kEntries) {
    table.Refill();
    table.collision_cursor = 0;
  }
}

// The reads of the tracers on the run's table, with its cursor rules.
struct GasTableRandom {
  mcphysics::RandomTable& table;

  // The primary's first flight: read, then advance with a refill on wrap.
  double PrimaryFirstFlightLog() { return table.NextFirstFlightLogUniform(); }
  double FirstFlightLog() { return AdvanceThenReadFirstFlightLog(table); }
  mcphysics::CollisionTriple CollisionTriple() { return GasCollisionTriple(table); }
  // The specimen's and the BSE's tracers start on a refilled table.
  void StartTracer() { table.Refill(); }
  void EndStep() { RefillAfterStep(table); }
};

// The same reads on a primary's counter numbers: every read is a fresh draw
// from `Stream`, which gives uniforms one at a time (NextUniform) and, for
// the specimen's collisions, a fresh block of four (NextBlock).
template <class Stream>
struct GasCounterReads {
  Stream stream;

  double PrimaryFirstFlightLog() { return std::log(stream.NextUniform()); }
  double FirstFlightLog() { return std::log(stream.NextUniform()); }
  mcphysics::CounterTriple CollisionTriple() {
    const double r1 = stream.NextUniform();
    const double r2 = stream.NextUniform();
    const double r3 = stream.NextUniform();
    return mcphysics::CounterTripleOf(r1, r2, r3);
  }
  void StartTracer() {}
  void EndStep() {}
};

// A primary's counter numbers drawn one primary at a time.
using GasCounterRandom = GasCounterReads<mcphysics::CounterRandom>;

}  // namespace vapormc
