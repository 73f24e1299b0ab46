// DEPTHMC's program-wide state: the specimen and the run parameters with the
// dialogs' backups and result code, and what the last run left for the
// curves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "depthdist/engine/depth_params.h"
#include "depthdist/engine/depth_run.h"
#include "depthdist/engine/parameter_checks.h"

namespace depthmc {

// The texts as the Parameters dialog opened with them.
struct ParameterBackups {
  std::string e0, name, density, tilt, n, takeoff;
};

// What the curves are drawn from: the run's distributions with the specimen,
// header and take-off angle it ran with, so that a later change of the
// parameters that started no run never mixes in.
struct LastRun {
  DepthRun run;
  DepthRunInput input;
  std::string header;
  std::string takeoff_text;
  double takeoff = 0;
};

struct DepthMcState {
  DepthSpecimen specimen = DefaultDepthSpecimen();
  // The name given by the last specimen selection, which the name field is
  // compared with.
  std::string selection_name = DefaultDepthSpecimen().name;
  DepthRunParams params;
  ParameterBackups backups;
  DialogResult result = DialogResult::kNone;
  LastRun last;
  // Replaces the clock's seed, so that a run can be replayed.
  std::optional<std::uint16_t> fixed_seed;
};

}  // namespace depthmc
