// How a command watches its run on a terminal: a progress bar on standard
// error and Ctrl-C as the Escape key, both gone when the run returns.
#pragma once

#include <cstdint>
#include <cstdio>

#include "batch/command_output.h"
#include "batch/progress_bar.h"

namespace mcsim {

// Calls run(progress) with a RunProgress that draws the bar.
template <class Run>
auto WatchedRun(Run run) {
  const InterruptKey interrupt_key;
  ProgressBar bar(stderr);
  return run([&bar](std::int64_t done, std::int64_t total) { bar.Update(done, total); });
}

}  // namespace mcsim
