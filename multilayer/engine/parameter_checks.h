// The accepted ranges of LAYERMC's parameters and the warnings that name them.
#pragma once

#include <cstdint>
#include <string_view>

#include "simcore/shared_checks.h"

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

// The beam voltage, tilt, trajectory count, atomic weight and density are
// checked as in the other simulators.
using simcore::AtomicWeightAccepted;
using simcore::DensityOnConfirmation;
using simcore::DensityWhileTyping;
using simcore::EoOnConfirmation;
using simcore::EoWhileTyping;
using simcore::TiltAccepted;
using simcore::TrajectoriesAccepted;

bool FilmCountAccepted(std::string_view text);
bool AtomicNumberAccepted(double z);
bool FilmThicknessAccepted(double t);

}  // namespace layermc
