// The gas-path engine's batch path for the counter generator: a block's
// primaries in SIMD lanes, one primary per lane. A primary's way down
// through the gas, its first flight in the specimen and its BSE's way up are
// short and run one lane at a time; its collisions in the specimen, nearly
// all of its work, run in the lanes, a finished lane taking the next index
// at once. A block gives the tallies TracePrimary gives on GasCounterRandom
// one primary after another, bit for bit, since both take the specimen's
// collisions from the lane maths on the instruction set picked at run time.
#pragma once

#include <cstdint>

#include "gaspath/engine/gas_run.h"
#include "simcore/counter_attempts.h"

namespace vapormc {

// Runs primaries [first, end) of the run prepared in `run` into run.tally,
// primary i drawing from CounterRandom(seed, 0, i), on at most `lanes` lanes
// at once: 1, 2 or 4, or 0 for as many as the CPU's vectors hold. Afterwards
// run.bulk_depth is the region depth of the last primary of the block that
// reached the specimen (unchanged when none did), and the tally's last bins
// are those of its last BSE at the aperture. False when control says stop.
bool RunGasLaneBlock(GasRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                     const simcore::BlockControl& control);

}  // namespace vapormc
