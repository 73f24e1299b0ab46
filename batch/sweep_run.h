// A sweep: every point of the grid run as a complete run of its own, the
// points in parallel, and the outputs in the grid's order (the first
// --sweep varying slowest).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

// Runs point i by run(i, threads of the point) for every point of
// options.sweep on `workers` threads, while Ctrl-C is not pressed, and
// writes the outputs: each point's result lines in order and the seed, the
// JSON of every point, one CSV row per point. Returns the exit status: 1
// when a point failed or an output could not be written.
int RunSweep(std::string_view command, const RunOptions& options, int workers, int point_threads,
             const std::function<SweepPointResult(std::size_t point, int threads)>& run);

// The sweep of a command whose options are `options`: one seed for every
// point (the given one, or one from the clock), so that each point is the
// single run of its values with that seed. `run_point` runs the options of
// a point and returns its result.
template <class Options, class RunPoint>
int SweepCommand(std::string_view command, const Options& options, const SweepParams<Options>& params,
                 RunPoint run_point) {
  Options base = options;
  base.seed = options.seed ? *options.seed : mcphysics::ClockSeed();
  // Points are spread over the threads first; what is left over goes to
  // each point, which only a counter run can use.
  const int threads = ThreadCount(options, /*sweep=*/true);
  const int points = static_cast<int>(std::min<std::size_t>(PointCount(base.sweep), 1 << 30));
  const int workers = std::min(threads, points);
  const int point_threads = options.rng == RngKind::kCounter ? std::max(1, threads / workers) : 1;
  return RunSweep(command, base, workers, point_threads, [&](std::size_t point, int point_threads) {
    Options point_options = PointOptions(base, params, point);
    point_options.threads = point_threads;
    return run_point(point_options);
  });
}

}  // namespace mcsim
