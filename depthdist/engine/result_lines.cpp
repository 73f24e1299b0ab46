/*
 * Builds the plot's header from the parameter texts as they were typed, without formatting numbers
 * again, and its coefficient line from the run's tallies of backscattered and finished
 * trajectories.
 */
#include "depthdist/engine/result_lines.h"

#include "physics/number_text.h"

namespace depthmc {

std::string HeaderLine(const DepthSpecimen& specimen, const DepthRunParams& params, bool with_trajectories) {
  std::string line = "  Eo(kV)=" + params.e0_text + ";  Specimen=" + specimen.name +
                     ";  Rho(g/cc)=" + specimen.density_text + ";  Tilt(deg)=" + params.tilt_text;
  if (with_trajectories) line += ";  Traj.No.=" + params.n_text;
  return line;
}

std::string BsCoefficientLine(const DepthRun& run) {
  return mcphysics::BsCoefficientLine(run.backscattered, run.done);
}

}  // namespace depthmc
