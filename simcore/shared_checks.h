// The accepted ranges of the fields several simulators share. Checks as a
// field applies them while it is typed: the beam voltage's lower limit of 0.5
// and a zero density are only refused on confirmation, so that a value such
// as 0.8 can be typed digit by digit.
#pragma once

#include <string_view>

namespace simcore {

bool EoWhileTyping(double eo);
bool EoOnConfirmation(double eo);
bool TiltAccepted(double t);
// Whole numbers 1 to 100000.
bool TrajectoriesAccepted(std::string_view text);
bool AtomicWeightAccepted(double w);
bool DensityWhileTyping(double rho);
bool DensityOnConfirmation(double rho);

}  // namespace simcore
