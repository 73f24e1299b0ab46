/*
 * Builds the lines printed on the plot; the header takes the stored texts, not the converted
 * numbers, so it shows what the user typed.
 */
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc {

std::string FoilHeaderLine(const FoilParameterStore& params, bool name_specimen) {
  std::string line = "  Eo(kV)=";
  line += params.eo_text.text.View();
  if (name_specimen) {
    line += ";  Specimen=";
    line += params.specimen_name.text.View();
  } else {
    line += ";  Z=";
    line += params.z_text.text.View();
    line += ";  W=";
    line += params.w_text.text.View();
    line += ";  Rho(g/cc)=";
    line += params.rho_text.text.View();
  }
  line += ";  Tilt(deg)=";
  line += params.tilt_text.text.View();
  line += ";  Traj.No.=";
  // RecordCompletedTrajectories rewrites this text, so after an interruption the line names the
  // completed count.
  line += params.n_text.text.View();
  return line;
}

std::string BroadeningLine(std::int64_t broadening) {
  return "Broadening = " + std::to_string(broadening) + " A";
}

}  // namespace foilmc
