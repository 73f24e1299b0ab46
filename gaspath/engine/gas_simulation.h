// A whole VAPORMC run: the layout, the seeded random table and the requested
// primaries, each through the gas, the specimen and back up as a BSE, with
// the booking at the aperture plane and the interruption by the Escape key.
// The window and mcsim differ only in the observer that sees it happen.
#pragma once

#include <atomic>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include "gaspath/engine/gas_lanes.h"
#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "gaspath/engine/gas_tracers.h"
#include "physics/counter_random.h"
#include "simcore/counter_attempts.h"
#include "simcore/counter_blocks.h"
#include "simcore/generator.h"
#include "simcore/run_memory.h"

namespace vapormc {

// Sees the run: the GasSink calls as the tracers make them, and
//   RunStarted(run)       the layout is computed and the tallies are zero
//   PrimaryFinished(run)  a primary and its BSE are done and booked
template <class O>
concept GasRunObserver = GasSink<O> && requires(O observer, const GasRun& run) {
  { observer.RunStarted(run) };
  { observer.PrimaryFinished(run) };
};

// A gas-path run never restarts: it is one attempt.
using simcore::SimulationResult;

namespace detail {

// A block's tally, with the specimen region depth of its latest primary
// that reached the specimen.
struct GasBlock {
  GasTally tally;
  std::optional<double> bulk_depth;

  // Counts, and the latest of a later part: ranks may send their sums.
  static constexpr bool kExactSum = true;
  void Add(const GasBlock& later) {
    tally.Add(later.tally);
    if (later.bulk_depth) bulk_depth = later.bulk_depth;
  }
};

// A worker thread's copy of the prepared run; primary i draws from
// CounterRandom(seed, 0, i), in SIMD lanes when `lanes` is set (see
// RunGasLaneBlock for its values) and one primary at a time otherwise.
template <class Observer>
struct GasCounterWorker {
  GasRun run;
  Observer& observer;
  std::uint32_t seed;
  std::optional<int> lanes;

  std::optional<GasBlock> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>& stop) {
    run.tally = {};
    run.bulk_depth = std::numeric_limits<double>::quiet_NaN();
    simcore::StopOrEscape<Observer> context{observer, stop};
    const simcore::BlockControl control = context.Control();
    const bool done =
        lanes ? RunGasLaneBlock(run, seed, first, end, *lanes, control) : RunOneByOne(first, end, control);
    if (!done) return std::nullopt;
    GasBlock block{run.tally, std::nullopt};
    if (!std::isnan(run.bulk_depth)) block.bulk_depth = run.bulk_depth;
    return block;
  }

 private:
  bool RunOneByOne(std::int64_t first, std::int64_t end, const simcore::BlockControl& control) {
    CounterGasSink sink;
    for (std::int64_t i = first; i < end; ++i) {
      if (!control.KeepGoing()) return false;
      GasCounterRandom random{{seed, 0, static_cast<std::uint64_t>(i)}};
      TracePrimary(run, random, sink);
    }
    return true;
  }
};

// The primaries of a prepared run on the counter generator; true when interrupted.
template <class Observer>
bool RunCounterPrimaries(GasRun& run, Observer& observer, std::int64_t count, std::uint16_t seed,
                         const simcore::Generator& generator) {
  std::atomic<bool> stop{false};
  const GasRun prepared = run;
  const simcore::BlockRunResult blocks = simcore::RunBlocks(
      count, generator.threads, stop, [&] {
        return GasCounterWorker<Observer>{
            prepared, observer, seed, generator.batch ? std::optional<int>(generator.lanes) : std::nullopt};
      },
      [&](const GasBlock& block, std::int64_t) {
        run.tally.Add(block.tally);
        if (block.bulk_depth) run.bulk_depth = *block.bulk_depth;
        observer.PrimaryFinished(run);
      },
      generator.ranks);
  return blocks.stopped;
}

}  // namespace detail

// Runs params.run.n primaries (fewer when interrupted) with the converted
// numbers of `params`, laid out for a client of width x height, from `seed`
// with the random numbers of `generator`.
// Afterwards `run` holds the tallies, the store's N is the number completed,
// and `memory` holds this run's scale and whether its specimen came from the
// library.
template <GasRunObserver Observer>
SimulationResult RunGasPathSimulation(GasParameterStore& params, GasRunMemory& memory, int width, int height,
                                      std::uint16_t seed, GasRun& run, Observer& observer,
                                      const simcore::Generator& generator = {}) {
  PrepareGasRun(run, params, memory, width, height, seed);
  observer.RunStarted(run);
  SimulationResult result;
  result.attempts = 1;
  if (generator.counter) {
    result.interrupted = detail::RunCounterPrimaries(run, observer, params.run.n, seed, generator);
  } else {
    GasTableRandom random{run.random};
    while (run.tally.done < params.run.n) {
      TracePrimary(run, random, observer);
      observer.PrimaryFinished(run);
      if (run.escape_pressed) {
        result.interrupted = true;
        break;
      }
    }
  }
  if (result.interrupted) params.RecordCompletedPrimaries(run.tally.done);
  if (!memory.same_scale) {
    memory.previous_l_a = run.constants.l_a;
    memory.previous_f = params.run.f;
  }
  memory.EndRun(params.run.eo, run.bulk_depth);
  memory.shown_name = params.specimen.from_library;
  params.specimen.from_library = false;
  return result;
}

}  // namespace vapormc
