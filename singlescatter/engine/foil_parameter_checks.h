// The accepted ranges of FOILMC's parameters and the warnings that name them.
// The beam voltage, atomic weight, density, tilt and trajectory count are
// checked as in the other simulators (simcore/shared_checks.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace foilmc {

// Why the parameters dialog closed itself; also selects the warning to show.
enum class FoilParamState : std::int16_t {
  kClosed = 0,
  kEo = 1,
  kAtomicNumber = 2,
  kAtomicWeight = 3,
  kDensity = 4,
  kThickness = 5,
  kTilt = 6,
  kTrajectories = 7,
  kBulkClicked = 8,
  kFoilClicked = 9,
  kOk = 10,
  kThicknessInBulk = 55,
};

// The text of the "WARNING" box for a state; empty for states that show none.
std::string_view WarningText(FoilParamState state);

// The text the thickness field holds in bulk mode, the only one it accepts.
inline constexpr std::string_view kNoUseText = "NO USE";

bool AtomicNumberAccepted(double z);
// A zero thickness is only refused on confirmation, so that a value such as
// 0.5 can be typed digit by digit.
bool ThicknessWhileTyping(double t);
bool ThicknessOnConfirmation(double t);

}  // namespace foilmc
