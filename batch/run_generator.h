// The generator and threads the shared options choose for a single run.
#pragma once

#include "batch/ranks.h"
#include "batch/run_options.h"
#include "simcore/generator.h"

namespace mcsim {

inline simcore::Generator GeneratorOf(const RunOptions& options) {
  return {.counter = options.rng == RngKind::kCounter, .threads = ThreadCount(options, false), .ranks = options.ranks};
}

}  // namespace mcsim
