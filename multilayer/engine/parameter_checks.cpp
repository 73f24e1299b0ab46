#include "multilayer/engine/parameter_checks.h"

#include "physics/text_number.h"

namespace layermc {

std::string_view WarningText(ParamState state) {
  switch (state) {
    case ParamState::kEo: return kEoRule.warning;
    case ParamState::kTilt: return kTiltRule.warning;
    case ParamState::kTrajectories: return kTrajectoriesRule.warning;
    case ParamState::kFilmCount: return kFilmCountRule.warning;
    case ParamState::kAtomicNumber: return kAtomicNumberRule.warning;
    case ParamState::kAtomicWeight: return kAtomicWeightRule.warning;
    case ParamState::kDensity: return kDensityRule.warning;
    case ParamState::kThickness: return kThicknessRule.warning;
    case ParamState::kSubstrateThickness:
      return "Do not input a value,\nbecause of no effective for Substrate.";
    case ParamState::kClosed:
    case ParamState::kSpecimen:
    case ParamState::kOk: break;
  }
  return {};
}

namespace {

bool WholeNumberAccepted(const FieldRule& rule, std::string_view text) {
  const long n = mcphysics::Atol(text);
  return rule.while_typing.Accepts(static_cast<double>(n)) && static_cast<double>(n) == mcphysics::Atof(text);
}

}  // namespace

bool EoWhileTyping(double eo) { return kEoRule.while_typing.Accepts(eo); }
bool EoOnConfirmation(double eo) { return kEoRule.range.Accepts(eo); }
bool TiltAccepted(double t) { return kTiltRule.while_typing.Accepts(t); }
bool TrajectoriesAccepted(std::string_view text) { return WholeNumberAccepted(kTrajectoriesRule, text); }
bool FilmCountAccepted(std::string_view text) { return WholeNumberAccepted(kFilmCountRule, text); }
bool AtomicNumberAccepted(double z) { return kAtomicNumberRule.while_typing.Accepts(z); }
bool AtomicWeightAccepted(double w) { return kAtomicWeightRule.while_typing.Accepts(w); }
bool DensityWhileTyping(double rho) { return kDensityRule.while_typing.Accepts(rho); }
bool DensityOnConfirmation(double rho) { return kDensityRule.range.Accepts(rho); }
bool FilmThicknessAccepted(double t) { return kThicknessRule.while_typing.Accepts(t); }

}  // namespace layermc
