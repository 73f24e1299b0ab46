// The accepted ranges of DEPTHMC's parameters dialog, its result codes and the
// warnings that name the ranges.
#pragma once

#include <string_view>

#include "simcore/shared_checks.h"

namespace depthmc {

// Why the parameters dialog closed; also selects the warning to show.
enum class DialogResult {
  kNone = 0,
  kEo = 1,
  kName = 2,
  kDensity = 3,
  kTilt = 4,
  kTrajectories = 5,
  kTakeoff = 6,
  kYes = 7,
  kNo = 8,
  kOk = 10,
};

// The text of the "WARNING" box for a result; empty for results that show none.
std::string_view WarningText(DialogResult result);

// The density and the tilt are checked as in the other simulators.
using simcore::DensityOnConfirmation;
using simcore::DensityWhileTyping;
using simcore::TiltAccepted;

// Checks as a field applies them while it is typed. A take-off angle of 0
// passes there, so that a value can be typed digit by digit, and is refused
// when the dialog is confirmed.
bool EoAccepted(double eo);
bool TrajectoriesAccepted(std::string_view text);
bool TakeoffWhileTyping(double angle);
bool TakeoffOnConfirmation(double angle);

}  // namespace depthmc
