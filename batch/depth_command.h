// `mcsim depth`: one DEPTHMC run without a window, with its result lines and
// its tallies and curves as JSON or CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "batch/depth_options.h"
#include "batch/json_text.h"
#include "batch/run_progress.h"
#include "depthdist/engine/depth_simulation.h"
#include "depthdist/xraydata/xray_lookups.h"

namespace platform {
class Surface;
}

namespace mcsim {

struct DepthOutcome {
  std::uint16_t seed = 0;
  depthmc::DepthSpecimen specimen;
  depthmc::DepthRunParams params;
  xraydata::EdgeAndLineData data;  // as read, before the edges above E0 are set aside
  depthmc::DepthRunStatus status = depthmc::DepthRunStatus::kCompleted;
  depthmc::DepthRun run;
  int width = 0;
  int height = 0;
};

struct DepthRunResult {
  std::optional<DepthOutcome> outcome;
  std::string error;  // a data file's message, or "Cannot excite X-rays!"
};

// Reads the specimen and the X-ray data from the data directory and runs,
// with the seed of the options or, without one, from the clock.
// The random numbers and threads come from the options (see ThreadCount).
// Every call owns all its state, so several runs may go at once on different
// threads; Ctrl-C (InterruptKey::Pressed, while the caller holds an
// InterruptKey) stops each of them as the Escape key would.
// With `picture` (a client area of the options' size) the run draws on it
// what the window shows.
DepthRunResult RunDepth(const DepthOptions& options, const RunProgress& progress = {},
                        platform::Surface* picture = nullptr);

// Header, "BS coefficient = ...%", "Range = ... um", "Take-off Angle = ... (deg)".
std::string DepthResultText(const DepthOutcome& outcome);
// The JSON of a run; the backscattering coefficient carries its standard
// error. The depth bins are smoothed ionisation weights, not counts, so
// they carry none.
Json DepthDocument(const DepthOutcome& outcome);
std::string DepthJson(const DepthOutcome& outcome);
std::string DepthCsv(const DepthOutcome& outcome);

// Runs the command, or each point of its sweep, and writes the outputs;
// returns the exit status.
int DepthCommand(const DepthOptions& options);

}  // namespace mcsim
