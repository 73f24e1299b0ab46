/*
 * Wraps each graph routine in the frame's plot sequence, so a new graph needs only a drawing
 * callback.
 */
#include "shell/frame/bse_graphs.h"

#include "shell/frame/simulator_frame.h"

namespace shell {

void ShowPicture(SimulatorFrame& frame, const std::function<void(platform::Surface&)>& draw) {
  frame.BeginPlot();
  {
    // The inner block releases the device context before EndPlot runs, so drawing is over by then.
    auto dc = frame.window().GetDC();
    draw(dc.surface());
  }
  frame.EndPlot();
}

void ShowBseSpatial(SimulatorFrame& frame, const BseGraph& graph, const SpatialCurve& curve) {
  ShowPicture(frame, [&](platform::Surface& s) { DrawBseSpatial(s, graph, curve); });
}

void ShowBseEnergy(SimulatorFrame& frame, const BseGraph& graph, const std::vector<int>& curve) {
  ShowPicture(frame, [&](platform::Surface& s) { DrawBseEnergy(s, graph, curve); });
}

}  // namespace shell
