// FOILMC's run picture: the specimen's surface (and a foil's bottom with its
// thickness), the incident beam and, for a bulk specimen, the micron marker
// at each attempt's start; the status texts while it runs; the broadening of
// a foil and the coefficient line at the end.
#pragma once

#include <string>

#include "shell/plots/status_texts.h"
#include "shell/plots/surface_bse_graphs.h"
#include "singlescatter/engine/foil_parameter_store.h"
#include "singlescatter/engine/foil_run.h"

namespace foilmc {

inline constexpr shell::RunStatusLayout kRunStatusLayout{.escape = {300, 25}, .progress = {150, 25}};

// The start of an attempt on a white client-sized surface, under `header`
// (the header line as typed); `trajectories` is the run's count.
void DrawAttemptStart(platform::Surface& surface, const shell::StatusTexts& status, const FoilParameterStore& params,
                      const FoilRun& run, const std::string& header, long trajectories);

// The end of a run: the header retyped after an interruption (from
// `header_as_typed` to the header of `params`), the escape text erased, a
// foil's broadening and the coefficient line.
void DrawRunEnd(platform::Surface& surface, const shell::StatusTexts& status, const std::string& header_as_typed,
                const FoilParameterStore& params, const FoilRun& run, bool interrupted);

// What N(BSE) and E(BSE) of a bulk run show of `run` with the parameters it
// ran with; the header names the specimen when the run did.
shell::SurfaceBseResult BseResult(const FoilParameterStore& params, const FoilRun& run);

}  // namespace foilmc
