// A sweep: every point of the grid run as a complete run of its own, the
// points in parallel, and the outputs in the grid's order (the first
// --sweep varying slowest).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_output.h"
#include "batch/json_text.h"
#include "batch/run_options.h"
#include "batch/sweep_params.h"
#include "physics/run_seed.h"
#include "simcore/counter_blocks.h"

namespace mcsim {

// What the run of one point hands to the sweep's outputs.
struct SweepPointResult {
  Json document;             // the point's single-run JSON: seed, params, geometry, tally, lines
  bool interrupted = false;  // Ctrl-C stopped it part way
  std::string error;         // why the point has no result (such as "Cannot excite X-rays!"); empty when it has one
};

// Every point's result, in the grid's order; empty for a point not run.
using SweepResults = std::vector<std::optional<SweepPointResult>>;

// How a sweep runs its points: run(point, threads, ranks) runs a point on
// that many threads, and with `ranks` over those ranks; wanted(point) is
// how many threads it can use (one, for a run that does not split).
struct SweepRunner {
  std::function<SweepPointResult(std::size_t point, int threads, Ranks* ranks)> run;
  std::function<int(std::size_t point)> wanted;
};

// Runs points [first, end) into `results` in this process, lowest index
// first, on one worker per point up to `threads`, each on the threads it
// takes from the free ones; a point not started when Ctrl-C is pressed
// stays without a result.
void RunPointsHere(SweepResults& results, std::size_t first, std::size_t end, int threads,
                   const SweepRunner& runner);

// Runs every point of options.sweep on `threads` threads in all, while
// Ctrl-C is not pressed, and writes the outputs: each point's result lines
// in order and the seed, the JSON of every point, one CSV row per point.
// Each point starts with as many of the free threads as it can use, so
// that points too small to split run side by side and large ones take the
// threads in turn. On the ranks of options.ranks, the ranks share the
// points and rank 0 writes them all. Returns the exit status: 1 when a
// point failed or an output could not be written.
int RunSweep(std::string_view command, const RunOptions& options, int threads, const SweepRunner& runner);

// The sweep of a command whose options are `options`: one seed for every
// point (the given one, or one from the clock), so that each point is the
// single run of its values with that seed. `run_point` runs the options of
// a point and returns its result; trajectories(options) is the most a run
// of those options has in one go, which decides how many threads a counter
// run can use.
template <class Options, class RunPoint, class Trajectories>
int SweepCommand(std::string_view command, const Options& options, const SweepParams<Options>& params,
                 RunPoint run_point, Trajectories trajectories) {
  Options base = options;
  base.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  const int threads = ThreadCount(options, /*sweep=*/true);
  const auto wanted = [&](std::size_t point) {
    // Only a counter run splits over threads, a block of trajectories each.
    if (options.rng != RngKind::kCounter) return 1;
    const std::int64_t count = trajectories(PointOptions(base, params, point));
    return static_cast<int>(std::clamp<std::int64_t>(
        (count + simcore::kBlockTrajectories - 1) / simcore::kBlockTrajectories, 1, threads));
  };
  const auto run = [&](std::size_t point, int point_threads, Ranks* ranks) {
    Options point_options = PointOptions(base, params, point);
    point_options.threads = point_threads;
    point_options.ranks = ranks;
    return run_point(point_options);
  };
  return RunSweep(command, base, threads, {run, wanted});
}

}  // namespace mcsim
