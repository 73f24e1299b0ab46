#include "singlescatter/engine/foil_parameter_checks.h"

#include "multilayer/engine/parameter_checks.h"

namespace foilmc {

std::string_view WarningText(FoilParamState state) {
  using layermc::ParamState;
  switch (state) {
    case FoilParamState::kEo: return layermc::WarningText(ParamState::kEo);
    case FoilParamState::kAtomicNumber: return "Input a proper value!\n           (1<=Z<=99)";
    case FoilParamState::kAtomicWeight: return layermc::WarningText(ParamState::kAtomicWeight);
    case FoilParamState::kDensity: return layermc::WarningText(ParamState::kDensity);
    case FoilParamState::kThickness: return "Input a proper value!\n         (0<t<=50000)";
    case FoilParamState::kThicknessInBulk: return "Do not input a value!\nBecause no effective for Bulk.";
    case FoilParamState::kTilt: return layermc::WarningText(ParamState::kTilt);
    case FoilParamState::kTrajectories: return "Input a proper value!\n    (N=1,2,..,100000)";
    case FoilParamState::kClosed:
    case FoilParamState::kBulkClicked:
    case FoilParamState::kFoilClicked:
    case FoilParamState::kOk: break;
  }
  return {};
}

bool AtomicNumberAccepted(double z) { return !(z < 1 || z > 99); }
bool ThicknessWhileTyping(double t) { return !(t < 0 || t > 50000); }
bool ThicknessOnConfirmation(double t) { return ThicknessWhileTyping(t) && t != 0; }

}  // namespace foilmc
