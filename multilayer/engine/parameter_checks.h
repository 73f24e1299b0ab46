// The accepted ranges of LAYERMC's parameters and the warnings that name them.
#pragma once

#include <cstdint>
#include <string_view>

#include "physics/value_range.h"
#include "simcore/shared_checks.h"
#include "simcore/warning_texts.h"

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

// One field of the parameters: the range its label and warning name, which
// a confirmed value must lie in, and the range a value is accepted in while
// it is typed (wider where a value such as 0.8 is typed digit by digit).
struct FieldRule {
  mcphysics::ValueRange range;
  mcphysics::ValueRange while_typing;
  std::string_view label;    // on the parameters dialog
  std::string_view warning;  // in the "WARNING" box after a rejected value
};

inline constexpr FieldRule kEoRule{
    simcore::kEoRange, simcore::kEoTypingRange, "Beam Voltage (kV) (0.5<=Eo<=500)", simcore::kEoWarning};
inline constexpr FieldRule kTiltRule{
    simcore::kTiltRange, simcore::kTiltRange, "Specimen Tilt (deg) (0<=T<90)", simcore::kTiltWarning};
// Whole numbers only, the text read as atol and as atof alike.
inline constexpr FieldRule kTrajectoriesRule{
    simcore::kTrajectoriesRange, simcore::kTrajectoriesRange, "No. of Traj. (TN=1,2,..,100000)", "Input a proper value!\n   (TN=1,2,..,100000)"};
inline constexpr FieldRule kFilmCountRule{
    {1, 9}, {1, 9}, "No. of Films (LN=1,2,..,9)", "Input a proper value!\n        (LN=1,2,..,9)"};
inline constexpr FieldRule kAtomicNumberRule{
    {1, 92}, {1, 92}, "Atomic Number (1<=Z<=92)", simcore::kAtomicNumberTo92Warning};
inline constexpr FieldRule kAtomicWeightRule{
    simcore::kAtomicWeightRange, simcore::kAtomicWeightRange, "Atomic Weight (1<=W<=260)", simcore::kAtomicWeightWarning};
inline constexpr FieldRule kDensityRule{
    simcore::kDensityRange, simcore::kDensityTypingRange, "Target Density (g/cc) (0<Rho<23)", simcore::kDensityWarning};
inline constexpr FieldRule kThicknessRule{
    {1, 20000}, {1, 20000}, "Film Thickness (A) (1<=t<=20000)", "Input a proper value!\n         (1<=t<=20000)"};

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
