// The text lines a DEPTHMC run prints on its plot.
#pragma once

#include <string>

#include "depthdist/engine/depth_params.h"
#include "depthdist/engine/depth_run.h"

namespace depthmc {

// "  Eo(kV)=10;  Specimen=Si (Silicon);  Rho(g/cc)=2.34;  Tilt(deg)=0;
// Traj.No.=19", the texts as typed. An interrupted run shows it without its
// trajectory number.
std::string HeaderLine(const DepthSpecimen& specimen, const DepthRunParams& params, bool with_trajectories = true);

// "BS coefficient = 12.30%": backscattered electrons over the trajectories
// run, so that a run stopped early still reports a true fraction.
std::string BsCoefficientLine(const DepthRun& run);

}  // namespace depthmc
