// The accepted ranges of LAYERMC's parameters and the warnings that name them.
#pragma once

#include <cstdint>
#include <string_view>

#include "physics/value_range.h"

namespace layermc {

// Why the parameters dialog closed itself; also selects the warning to show.
enum class ParamState : std::int16_t {
  kClosed = 0,
  kEo = 1,
  kTilt = 2,
  kTrajectories = 3,
  kFilmCount = 4,
  kSpecimen = 5,
  kAtomicNumber = 6,
  kAtomicWeight = 7,
  kDensity = 8,
  kThickness = 9,
  kSubstrateThickness = 10,
  kOk = 13,
};

// The text of the "WARNING" box for a state; empty for states that show none.
std::string_view WarningText(ParamState state);

// The ranges of a layer's material, the same for the parameters dialog (the
// density on confirmation) and the material library's edit dialog.
inline constexpr mcphysics::ValueRange kAtomicNumberRange{1, 92};
inline constexpr mcphysics::ValueRange kAtomicWeightRange{1, 260};
inline constexpr mcphysics::ValueRange kDensityRange{0, 23, false, false};

// Checks as a field applies them while it is typed. The beam voltage's lower
// limit of 0.5 and a zero density are only refused on confirmation, so that
// a value such as 0.8 can be typed digit by digit.
bool EoWhileTyping(double eo);
bool EoOnConfirmation(double eo);
bool TiltAccepted(double t);
bool TrajectoriesAccepted(std::string_view text);
bool FilmCountAccepted(std::string_view text);
bool AtomicNumberAccepted(double z);
bool AtomicWeightAccepted(double w);
bool DensityWhileTyping(double rho);
bool DensityOnConfirmation(double rho);
bool FilmThicknessAccepted(double t);

}  // namespace layermc
