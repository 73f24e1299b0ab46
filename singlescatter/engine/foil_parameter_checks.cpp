/*
 * Gives each state that closed the parameters dialog its warning text, and tests the atomic number
 * and the thickness against their ranges. The two thickness tests share one pair of limits, so a
 * change to them reaches both typing and confirmation.
 */
#include "singlescatter/engine/foil_parameter_checks.h"

#include "simcore/warning_texts.h"

namespace foilmc {

std::string_view WarningText(FoilParamState state) {
  switch (state) {
    case FoilParamState::kEo: return simcore::kEoWarning;
    case FoilParamState::kAtomicNumber: return simcore::kAtomicNumberTo99Warning;
    case FoilParamState::kAtomicWeight: return simcore::kAtomicWeightWarning;
    case FoilParamState::kDensity: return simcore::kDensityWarning;
    case FoilParamState::kThickness: return "Input a proper value!\n         (0<t<=50000)";
    case FoilParamState::kThicknessInBulk: return "Do not input a value!\nBecause no effective for Bulk.";
    case FoilParamState::kTilt: return simcore::kTiltWarning;
    case FoilParamState::kTrajectories: return "Input a proper value!\n    (N=1,2,..,100000)";
    case FoilParamState::kClosed:
    case FoilParamState::kBulkClicked:
    case FoilParamState::kFoilClicked:
    case FoilParamState::kOk: break;
  }
  // Reached by the four states without a warning and by a value outside the enum.
  return {};
}

bool AtomicNumberAccepted(double z) { return !(z < 1 || z > 99); }
bool ThicknessWhileTyping(double t) { return !(t < 0 || t > 50000); }
bool ThicknessOnConfirmation(double t) { return ThicknessWhileTyping(t) && t != 0; }

}  // namespace foilmc
