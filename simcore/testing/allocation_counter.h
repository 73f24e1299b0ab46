// Counts the program's allocations, for tests that check a run allocates
// nothing. Linking the counter replaces the global operator new.
#pragma once

namespace simcore::testing {

// Allocations through operator new since the program started.
long AllocationCount();

}  // namespace simcore::testing
