// LAYERMC's run picture: the specimen's surface and film boundaries with
// their labels, the incident beam and the micron marker at each attempt's
// start, the status texts while it runs, and the coefficient line at the end.
#pragma once

#include <string>

#include "multilayer/engine/layer_run.h"
#include "multilayer/engine/parameter_store.h"
#include "shell/plots/status_texts.h"
#include "shell/plots/surface_bse_graphs.h"

namespace layermc {

inline constexpr shell::RunStatusLayout kRunStatusLayout{.escape = {300, 25}, .progress = {150, 25}};

// The label of film `film` (0 for the first) of `thickness` angstrom:
// "1500 A", or "50 A (2)" when listed below the substrate line.
std::string FilmLabel(double thickness, int film, bool listed_below);

// The start of an attempt on a white client-sized surface; `trajectories`
// is the run's count.
void DrawAttemptStart(platform::Surface& surface, const shell::StatusTexts& status, const ParameterStore& params,
                      const LayerRun& run, long trajectories);

// The end of a run: the header retyped after an interruption (from
// `header_as_typed` to the header of `params`), the escape text erased and
// the coefficient line.
void DrawRunEnd(platform::Surface& surface, const shell::StatusTexts& status, const std::string& header_as_typed,
                const ParameterStore& params, const LayerRun& run, bool interrupted);

// What N(BSE) and E(BSE) show of `run` with the parameters it ran with.
shell::SurfaceBseResult BseResult(const ParameterStore& params, const LayerRun& run);

}  // namespace layermc
