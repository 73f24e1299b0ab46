/*
 * Applies the shared ranges to numbers already converted, except for the trajectory count, which
 * is judged from its text.
 */
#include "simcore/shared_checks.h"

#include "physics/text_number.h"

namespace simcore {

bool WholeNumberIn(const mcphysics::ValueRange& range, std::string_view text) {
  // Both readings must agree, so 12.5, read as 12 and as 12.5, is refused although each lies
  // within 1 to 100000.
  const long n = mcphysics::Atol(text);
  return range.Accepts(static_cast<double>(n)) && static_cast<double>(n) == mcphysics::Atof(text);
}

bool EoWhileTyping(double eo) { return kEoTypingRange.Accepts(eo); }
bool EoOnConfirmation(double eo) { return kEoRange.Accepts(eo); }
bool TiltAccepted(double t) { return kTiltRange.Accepts(t); }
bool TrajectoriesAccepted(std::string_view text) { return WholeNumberIn(kTrajectoriesRange, text); }
bool AtomicWeightAccepted(double w) { return kAtomicWeightRange.Accepts(w); }
bool DensityWhileTyping(double rho) { return kDensityTypingRange.Accepts(rho); }
bool DensityOnConfirmation(double rho) { return kDensityRange.Accepts(rho); }

}  // namespace simcore
