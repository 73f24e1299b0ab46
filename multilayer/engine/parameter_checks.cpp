#include "multilayer/engine/parameter_checks.h"

#include "physics/text_number.h"
#include "simcore/warning_texts.h"

namespace layermc {

std::string_view WarningText(ParamState state) {
  switch (state) {
    case ParamState::kEo: return simcore::kEoWarning;
    case ParamState::kTilt: return simcore::kTiltWarning;
    case ParamState::kTrajectories: return "Input a proper value!\n   (TN=1,2,..,100000)";
    case ParamState::kFilmCount: return "Input a proper value!\n        (LN=1,2,..,9)";
    case ParamState::kAtomicNumber: return simcore::kAtomicNumberTo92Warning;
    case ParamState::kAtomicWeight: return simcore::kAtomicWeightWarning;
    case ParamState::kDensity: return simcore::kDensityWarning;
    case ParamState::kThickness: return "Input a proper value!\n         (1<=t<=20000)";
    case ParamState::kSubstrateThickness:
      return "Do not input a value,\nbecause of no effective for Substrate.";
    case ParamState::kClosed:
    case ParamState::kSpecimen:
    case ParamState::kOk: break;
  }
  return {};
}

bool FilmCountAccepted(std::string_view text) {
  const int n = mcphysics::Atoi(text);
  return n >= 1 && n <= 9 && static_cast<double>(n) == mcphysics::Atof(text);
}

bool AtomicNumberAccepted(double z) { return !(z < 1 || z > 92); }
bool FilmThicknessAccepted(double t) { return !(t < 1 || t > 20000); }

}  // namespace layermc
