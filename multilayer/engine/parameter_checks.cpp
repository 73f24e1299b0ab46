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
    case ParamState::kAtomicNumber: return "Input a proper value!\n           (1<=Z<=92)";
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

bool EoWhileTyping(double eo) { return !(eo < 0 || eo > 500); }
bool EoOnConfirmation(double eo) { return EoWhileTyping(eo) && !(eo < 0.5); }
bool TiltAccepted(double t) { return !(t < 0 || t >= 90); }

bool TrajectoriesAccepted(std::string_view text) {
  const long n = mcphysics::Atol(text);
  return n > 0 && n <= 100000 && static_cast<double>(n) == mcphysics::Atof(text);
}

bool FilmCountAccepted(std::string_view text) {
  const int n = mcphysics::Atoi(text);
  return n >= 1 && n <= 9 && static_cast<double>(n) == mcphysics::Atof(text);
}

bool AtomicNumberAccepted(double z) { return kAtomicNumberRange.Accepts(z); }
bool AtomicWeightAccepted(double w) { return kAtomicWeightRange.Accepts(w); }
bool DensityWhileTyping(double rho) { return rho == 0 || kDensityRange.Accepts(rho); }
bool DensityOnConfirmation(double rho) { return kDensityRange.Accepts(rho); }
bool FilmThicknessAccepted(double t) { return !(t < 1 || t > 20000); }

}  // namespace layermc
