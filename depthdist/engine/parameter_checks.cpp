/*
 * Turns the parameters dialog's result codes into warning texts and tests typed values against the
 * ranges those texts name.
 */
#include "depthdist/engine/parameter_checks.h"

#include "physics/text_number.h"
#include "simcore/warning_texts.h"

namespace depthmc {

std::string_view WarningText(DialogResult result) {
  switch (result) {
    case DialogResult::kEo: return "Input a proper value!\n         (1<=Eo<=500)";
    case DialogResult::kName: return "Please use Specimen Selection Dialog\nfor getting a specimen name.";
    case DialogResult::kDensity: return simcore::kDensityWarning;
    case DialogResult::kTilt: return simcore::kTiltWarning;
    case DialogResult::kTrajectories: return "Input a proper value!\n      (N=1,2,..,1000)";
    case DialogResult::kTakeoff: return "Input a proper value!\n           (0<Phi<90)";
    case DialogResult::kNone:
    case DialogResult::kYes:
    case DialogResult::kNo:
    case DialogResult::kOk: break;
  }
  // Reached by the results that show no box, and by a value outside the enumeration such as 9.
  return {};
}

bool EoAccepted(double eo) { return eo >= 1 && eo <= 500; }

bool TrajectoriesAccepted(std::string_view text) {
  const int n = mcphysics::Atoi(text);
  // The whole-number and the floating-point reading must agree: "19.5" reads as 19 and 19.5 and is
  // refused, though 19 itself lies in the range.
  return n > 0 && n <= 1000 && static_cast<double>(n) == mcphysics::Atof(text);
}

bool TakeoffWhileTyping(double angle) { return angle >= 0 && angle < 90; }
bool TakeoffOnConfirmation(double angle) { return TakeoffWhileTyping(angle) && angle != 0; }

}  // namespace depthmc
