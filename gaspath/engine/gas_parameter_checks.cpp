/*
 * Maps the reason a parameters dialog closed to its warning text, and tests single numbers against
 * their accepted ranges. The tests keep no state and show nothing themselves, so a caller pairs a
 * refused value with its warning.
 */
#include "gaspath/engine/gas_parameter_checks.h"

#include "simcore/warning_texts.h"

namespace vapormc {

std::string_view WarningText(GasParamState state) {
  switch (state) {
    case GasParamState::kGasName: return "Do not input a character!";
    case GasParamState::kEo: return simcore::kEoWarning;
    case GasParamState::kPressure: return "Input a proper value!\n        (0.02<=P<=20)";
    case GasParamState::kPathLength: return "Input a proper value!\n        (1<=L<=200)";
    case GasParamState::kTrajectories: return "Input a proper value!\n    (N=1,2,3,..,100000)";
    case GasParamState::kAtomicNumber: return simcore::kAtomicNumberTo99Warning;
    case GasParamState::kAtomicWeight: return simcore::kAtomicWeightWarning;
    case GasParamState::kDensity: return simcore::kDensityWarning;
    // These states fall out of the switch to the empty text, which means no warning box.
    case GasParamState::kClosed:
    case GasParamState::kOk: break;
  }
  return {};
}

// Both end points pass, so a lone 0 is accepted while 0.05 is being typed.
bool PressureWhileTyping(double p) { return !(p < 0 || p > 20); }
// 0.01 passes the typing test but is refused here; 0.02 itself passes.
bool PressureOnConfirmation(double p) { return PressureWhileTyping(p) && !(p < 0.02); }
bool PathLengthAccepted(double l) { return !(l < 1 || l > 200); }
bool SpecimenAtomicNumberAccepted(double z) { return !(z < 1 || z > 99); }
bool ZoomFactorAccepted(double f) { return !(f < 1 || f > 100); }
bool GasAtomicNumberAccepted(double zg) { return !(zg < 1 || zg > 92); }
// Unlike the other ranges, both limits are themselves refused.
bool GasDensityAccepted(double rho_gl) { return rho_gl > 0.089 && rho_gl < 10; }

}  // namespace vapormc
