// The single-scattering engine's batch path for the counter generator: a
// block's trajectories in SIMD lanes, one trajectory per lane, every lane
// taking the step it needs and a finished lane taking the next index at once.
// A block gives the tallies that RunSingleScatteringTrajectory gives on
// CounterRandom one trajectory after another, bit for bit, since both
// compute with the lane maths on the instruction set picked at run time.
#pragma once

#include <cstdint>

#include "simcore/counter_attempts.h"
#include "singlescatter/engine/foil_run.h"

namespace foilmc {

// Runs trajectories [first, end) of the attempt prepared in `run` into
// run.tally, trajectory i drawing from CounterRandom(seed, 0, i), on at most
// `lanes` lanes at once: 1, 2 or 4, or 0 for as many as the CPU's vectors
// hold. Ends at the first trajectory that leaves the plot while
// run.scale_check is set, or when control says stop.
simcore::BlockEnd RunFoilLaneBlock(FoilRun& run, std::uint32_t seed, std::int64_t first, std::int64_t end, int lanes,
                                   const simcore::BlockControl& control);

}  // namespace foilmc
