/*
 * Builds the run's header line from the typed texts, so "15.0" is shown as "15.0" and not
 * reformatted.
 */
#include "multilayer/engine/result_lines.h"

namespace layermc {

std::string HeaderLine(const RunParams& run) {
  std::string line = "  Eo(kV)=";
  line += run.eo_text.text.View();
  line += ";  Tilt(deg)=";
  line += run.t_text.text.View();
  line += ";  Traj.No.=";
  line += run.tn_text.text.View();
  return line;
}

}  // namespace layermc
