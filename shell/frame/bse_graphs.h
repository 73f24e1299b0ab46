// The BSE graphs in the frame's window: each erases the window, draws the
// graph and captures it.
#pragma once

#include <functional>

#include "shell/plots/bse_graphs.h"

namespace shell {

class SimulatorFrame;

// Erases the window, draws on its client area and captures the picture.
void ShowPicture(SimulatorFrame& frame, const std::function<void(platform::Surface&)>& draw);

void ShowBseSpatial(SimulatorFrame& frame, const BseGraph& graph, const SpatialCurve& curve);
void ShowBseEnergy(SimulatorFrame& frame, const BseGraph& graph, const std::vector<int>& curve);

}  // namespace shell
