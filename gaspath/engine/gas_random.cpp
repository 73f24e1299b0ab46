/*
 * Reads the shared random table as plain uniforms, moving its cursors by the gas path's own wrap
 * rules.
 */
#include "gaspath/engine/gas_random.h"

namespace vapormc {

using mcphysics::RandomTable;

double AdvanceThenReadFirstFlight(RandomTable& table) {
  if (++table.first_cursor >= RandomTable::kEntries) table.first_cursor = 0;
  return RandomTable::Uniform(table.Entry(table.first_cursor));
}

// The cursor may be left at kEntries, which is what RefillAfterStep tests for after the step.
mcphysics::UniformTriple GasCollisionTriple(RandomTable& table) {
  if (table.collision_cursor >= RandomTable::kEntries) table.collision_cursor = 0;
  return RandomTable::TripleFromEntry(table.Entry(table.collision_cursor++));
}

void RefillAfterStep(RandomTable& table) {
  if (table.collision_cursor >= RandomTable::kEntries) {
    table.Refill();
    table.collision_cursor = 0;
  }
}

}  // namespace vapormc
