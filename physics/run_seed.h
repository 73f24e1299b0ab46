// The seed of a run, taken from the clock so that every run differs unless
// the caller replays a known seed.
#pragma once

#include <cstdint>

namespace mcphysics {

// Seed from the clock's seconds (0-59) and hundredths (0-99): always 1 to 32001.
std::uint16_t RunSeed(int seconds, int hundredths);

// RunSeed of the local wall clock now.
std::uint16_t ClockSeed();

}  // namespace mcphysics
