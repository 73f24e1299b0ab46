// The generator and threads the shared options choose for a single run.
#pragma once

#include "batch/ranks.h"
#include "batch/run_options.h"
#include "simcore/generator.h"

namespace mcsim {

// A counter run takes the batch path unless --engine scalar asks otherwise; a
// command without one ignores the choice.
inline simcore::Generator GeneratorOf(const RunOptions& options) {
  const bool counter = options.rng == RngKind::kCounter;
  return {.counter = counter,
          .threads = ThreadCount(options, false),
          .batch = counter && options.engine != EngineKind::kScalar,
          .ranks = options.ranks};
}

}  // namespace mcsim
