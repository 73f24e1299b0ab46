// A sweep: every point of the grid run as a complete run of its own, the
// points in parallel, and the outputs in the grid's order (the first
// --sweep varying slowest).
#pragma once

#include <cstddef>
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

namespace mcsim {

// What the run of one point hands to the sweep's outputs.
struct SweepPointResult {
  Json document;             // the point's single-run JSON: seed, params, geometry, tally, lines
  bool interrupted = false;  // Ctrl-C stopped it part way
  std::string error;         // why the point has no result (such as "Cannot excite X-rays!"); empty when it has one
};

// Every point's result, in the grid's order; empty for a point not run.
using SweepResults = std::vector<std::optional<SweepPointResult>>;

// Runs one point on `threads` threads, and with `ranks` over those ranks.
using PointRun = std::function<SweepPointResult(std::size_t point, int threads, Ranks* ranks)>;

// Runs points [first, end) into `results` in this process, on one worker
// per point up to `threads`, lowest index first, each worker offering its
// points an equal share of the threads; a point not started when Ctrl-C is
// pressed stays without a result.
void RunPointsHere(SweepResults& results, std::size_t first, std::size_t end, int threads, const PointRun& run);

// Runs every point of options.sweep by run(point, threads, ranks) on
// `threads` threads in all (on each rank of options.ranks, which share the
// points), while Ctrl-C is not pressed, and writes the outputs: each
// point's result lines in order and the seed, the JSON of every point, one
// CSV row per point. With more threads than points, each point is offered
// its share of the spare ones. Returns the exit status: 1 when a point
// failed or an output could not be written.
int RunSweep(std::string_view command, const RunOptions& options, int threads, const PointRun& run);

// The sweep of a command whose options are `options`: one seed for every
// point (the given one, or one from the clock), so that each point is the
// single run of its values with that seed. `run_point` runs the options of
// a point and returns its result.
template <class Options, class RunPoint>
int SweepCommand(std::string_view command, const Options& options, const SweepParams<Options>& params,
                 RunPoint run_point) {
  Options base = options;
  base.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  const int threads = ThreadCount(options, /*sweep=*/true);
  return RunSweep(command, base, threads, [&](std::size_t point, int point_threads, Ranks* ranks) {
    Options point_options = PointOptions(base, params, point);
    // Only a counter run splits over threads; a table run keeps to one.
    point_options.threads = options.rng == RngKind::kCounter ? point_threads : 1;
    point_options.ranks = ranks;
    return run_point(point_options);
  });
}

}  // namespace mcsim
