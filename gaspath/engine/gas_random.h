// How the gas-path engine reads the shared random table: the primary's first
// flight reads and then advances, the specimen's and the BSE's first flights
// advance and then read, collision triples wrap without a refill and the
// refill comes after the step instead.
#pragma once

#include "physics/random_table.h"

namespace vapormc {

// First flight in the specimen or of a BSE in the gas: advance first_cursor
// (1000 wraps to 0 without a refill), then read it.
double AdvanceThenReadFirstFlight(mcphysics::RandomTable& table);

// A collision triple: collision_cursor above 999 wraps to 0 without a
// refill; the entry seeds three draws; the cursor advances without a refill.
mcphysics::UniformTriple GasCollisionTriple(mcphysics::RandomTable& table);

// After a step that ends inside the gas column or the specimen: a
// collision_cursor above 999 refills the table and goes back to 0.
void RefillAfterStep(mcphysics::RandomTable& table);

}  // namespace vapormc
