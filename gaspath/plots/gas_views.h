// VAPORMC's views that replace the trajectory plot after a run, from its tallies:
// the beam profile at the specimen with the unscattered fraction (command
// 163), and N(BSE) and E(BSE) at the aperture plane (commands 111 and 112).
// Each draws on a white client-sized surface.
#pragma once

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"

namespace platform {
class Surface;
}

namespace vapormc {

// Rows of the three views for a client of `height`: the top of the graph,
// its baseline and the height between them.
struct ViewRows {
  int y_top = 0;
  int y0 = 0;
  int h = 0;
};
ViewRows ComputeViewRows(int height);

// Pixels above the baseline of a bar of relative value m, on the
// logarithmic scale where m = 1 gives 0.99 h.
int ProfileBarHeight(double m, int h);

// `run` with the parameters it ran with; `shown_name` when the run's
// specimen came from the library and is shown by its name.
void DrawBeamProfile(platform::Surface& surface, const GasParameterStore& params, const GasRun& run);
void DrawBseSpatialAtAperture(platform::Surface& surface, const GasParameterStore& params, const GasRun& run,
                              bool shown_name);
void DrawBseEnergyAtAperture(platform::Surface& surface, const GasParameterStore& params, const GasRun& run,
                             bool shown_name);

}  // namespace vapormc
