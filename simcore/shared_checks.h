// The accepted ranges of the fields several simulators share. Checks as a
// field applies them while it is typed: the beam voltage's lower limit of 0.5
// and a zero density are only refused on confirmation, so that a value such
// as 0.8 can be typed digit by digit.
#pragma once

#include <string_view>

#include "physics/value_range.h"

namespace simcore {

// Confirmed values lie in the first range of each pair, typed ones in the
// second (wider where a value is typed digit by digit).
inline constexpr mcphysics::ValueRange kEoRange{0.5, 500};
inline constexpr mcphysics::ValueRange kEoTypingRange{0, 500};
inline constexpr mcphysics::ValueRange kTiltRange{0, 90, true, false};
inline constexpr mcphysics::ValueRange kTrajectoriesRange{1, 100000};
// Characters the dialogs' trajectory fields take. The stores' count texts
// hold 10, for the 10^9 trajectories of a counter run in mcsim.
inline constexpr int kTrajectoryFieldChars = 7;
inline constexpr mcphysics::ValueRange kAtomicWeightRange{1, 260};
inline constexpr mcphysics::ValueRange kDensityRange{0, 23, false, false};
inline constexpr mcphysics::ValueRange kDensityTypingRange{0, 23, true, false};

bool EoWhileTyping(double eo);
bool EoOnConfirmation(double eo);
bool TiltAccepted(double t);
// Whole numbers 1 to 100000.
bool TrajectoriesAccepted(std::string_view text);
// A whole number, read as atol and as atof alike, in `range`.
bool WholeNumberIn(const mcphysics::ValueRange& range, std::string_view text);
bool AtomicWeightAccepted(double w);
bool DensityWhileTyping(double rho);
bool DensityOnConfirmation(double rho);

}  // namespace simcore
