// A sweep over the ranks of a job: the ranks form as many groups as there
// are points (at most one group a rank), each group takes a contiguous
// range of the points, and a group of several ranks runs each of its points
// over all of them; rank 0 gathers every point's result.
#pragma once

#include "batch/ranks.h"
#include "batch/sweep_run.h"

namespace mcsim {

// Collective: runs the points of `results` over `ranks`, each rank on
// `threads` threads; afterwards rank 0 holds every result.
void RunPointsOnRanks(SweepResults& results, int threads, const SweepRunner& runner, Ranks& ranks);

}  // namespace mcsim
