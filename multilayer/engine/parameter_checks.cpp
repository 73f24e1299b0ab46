/*
 * Turns a dialog state into its warning text and tests single entries against the ranges accepted
 * while typing. Texts and ranges come from the same field rules, so a changed rule reaches both.
 */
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
    // These three states have no warning and leave the switch for the empty text at the end.
    case ParamState::kClosed:
    case ParamState::kSpecimen:
    case ParamState::kOk: break;
  }
  return {};
}

// Takes the typed text, not a number, so that a fraction can be refused; nine films and the
// substrate fill the ten layer slots.
bool FilmCountAccepted(std::string_view text) { return simcore::WholeNumberIn(kFilmCountRule.while_typing, text); }
bool AtomicNumberAccepted(double z) { return kAtomicNumberRule.while_typing.Accepts(z); }
bool FilmThicknessAccepted(double t) { return kThicknessRule.while_typing.Accepts(t); }

}  // namespace layermc
