#include "simcore/shared_checks.h"

#include "physics/text_number.h"

namespace simcore {

bool EoWhileTyping(double eo) { return !(eo < 0 || eo > 500); }
bool EoOnConfirmation(double eo) { return EoWhileTyping(eo) && !(eo < 0.5); }
bool TiltAccepted(double t) { return !(t < 0 || t >= 90); }

bool TrajectoriesAccepted(std::string_view text) {
  const long n = mcphysics::Atol(text);
  return n > 0 && n <= 100000 && static_cast<double>(n) == mcphysics::Atof(text);
}

bool AtomicWeightAccepted(double w) { return !(w < 1 || w > 260); }
bool DensityWhileTyping(double rho) { return !(rho < 0 || rho >= 23); }
bool DensityOnConfirmation(double rho) { return DensityWhileTyping(rho) && rho != 0; }

}  // namespace simcore
