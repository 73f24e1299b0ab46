// The accepted ranges of VAPORMC's parameters, zooming-out factor and gas
// library entries, and the warnings that name them. The beam voltage,
// trajectory count, atomic weight and density are checked as in the other
// simulators (simcore/shared_checks.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "simcore/warning_texts.h"

namespace vapormc {

// Why the parameters dialog closed itself; also selects the warning to show.
enum class GasParamState : std::int16_t {
  kClosed = 0,
  kEo = 1,
  kPressure = 2,
  kPathLength = 3,
  kTrajectories = 4,
  kAtomicNumber = 5,
  kAtomicWeight = 6,
  kDensity = 7,
  kOk = 10,
  kGasName = 100,
};

// The text of the "WARNING" box for a state; empty for states that show none.
std::string_view WarningText(GasParamState state);

// Warnings of the zooming-out factor dialog and of the gas library.
inline constexpr std::string_view kZoomFactorWarning = "Input a proper value!\n          (1<=F<=100)";
inline constexpr std::string_view kGasAtomicNumberWarning = simcore::kAtomicNumberTo92Warning;
inline constexpr std::string_view kGasDensityWarning = "Input a proper value!\n      (0.089<Rho<10)";

// The pressure's lower limit of 0.02 Torr is only refused on confirmation,
// so that a value such as 0.05 can be typed digit by digit.
bool PressureWhileTyping(double p);
bool PressureOnConfirmation(double p);
bool PathLengthAccepted(double l);
// The specimen may be any Z up to 99; element data is only looked up to 92.
bool SpecimenAtomicNumberAccepted(double z);
bool ZoomFactorAccepted(double f);
bool GasAtomicNumberAccepted(double zg);
bool GasDensityAccepted(double rho_gl);

}  // namespace vapormc
