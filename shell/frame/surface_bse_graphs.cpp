/*
 * Hands ShowPicture a callback for each graph, which draws the caller's result, captured by
 * reference, on the surface it is given.
 */
#include "shell/frame/surface_bse_graphs.h"

#include "shell/frame/bse_graphs.h"

namespace shell {

void ShowSurfaceBseSpatial(SimulatorFrame& frame, const SurfaceBseResult& result) {
  ShowPicture(frame, [&](platform::Surface& s) { DrawSurfaceBseSpatial(s, result); });
}

void ShowSurfaceBseEnergy(SimulatorFrame& frame, const SurfaceBseResult& result) {
  ShowPicture(frame, [&](platform::Surface& s) { DrawSurfaceBseEnergy(s, result); });
}

}  // namespace shell
