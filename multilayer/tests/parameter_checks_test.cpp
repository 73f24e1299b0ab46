/*
 * Pins the accepted range of each input field and the warnings shown for a refused one. Every
 * table row goes through the check for its field, with values on and just beyond the limits, so a
 * changed comparison such as < for <= shows up. Beam voltage and density have two checks each, a
 * loose one while typing and a stricter one on confirmation.
 */
#include "multilayer/engine/parameter_checks.h"

#include <gtest/gtest.h>

#include "physics/text_number.h"

namespace layermc {
namespace {

using mcphysics::Atof;

TEST(ParameterChecks, RangesOfEveryField) {
  // Selects the check a row is meant for. It is unscoped so that a failure message can print it as
  // a number: kZ appears as field 5.
  enum Field { kEoTyped, kEoConfirmed, kTilt, kTn, kLn, kZ, kW, kRhoTyped, kRhoConfirmed, kT };
  struct Case {
    Field field;
    const char* text;
    bool accepted;
  };
  // Limits are not all of one kind: a tilt of 90 and a density of 23 are refused, while 500 kV,
  // atomic number 92 and 20000 angstrom are still accepted.
  constexpr Case kCases[] = {
      // beam voltage: 0 to 500 while typing, at least 0.5 on confirmation
      {kEoTyped, "0", true}, {kEoTyped, "0.3", true}, {kEoTyped, "500", true}, {kEoTyped, "500.1", false},
      {kEoTyped, "-1", false}, {kEoConfirmed, "0.3", false}, {kEoConfirmed, "0.5", true},
      {kEoConfirmed, "500", true},
      {kTilt, "0", true}, {kTilt, "89.9", true}, {kTilt, "90", false}, {kTilt, "-0.1", false},
      // trajectories: whole numbers 1 to 100000; empty text reads 0
      {kTn, "1", true}, {kTn, "100000", true}, {kTn, "100001", false}, {kTn, "0", false},
      {kTn, "", false}, {kTn, "12.5", false}, {kTn, "-3", false},
      {kLn, "1", true}, {kLn, "9", true}, {kLn, "10", false}, {kLn, "0", false}, {kLn, "2.5", false},
      {kZ, "1", true}, {kZ, "92", true}, {kZ, "26.5", true}, {kZ, "0.9", false}, {kZ, "93", false},
      {kW, "1", true}, {kW, "260", true}, {kW, "260.5", false}, {kW, "0", false},
      // density: 0 may be typed on the way to 0.5, but not confirmed
      {kRhoTyped, "0", true}, {kRhoTyped, "22.99", true}, {kRhoTyped, "23", false}, {kRhoTyped, "-1", false},
      {kRhoConfirmed, "0", false}, {kRhoConfirmed, "0.001", true},
      {kT, "1", true}, {kT, "20000", true}, {kT, "0.5", false}, {kT, "20001", false},
  };
  for (const Case& c : kCases) {
    const double v = Atof(c.text);
    bool accepted = false;
    switch (c.field) {
      case kEoTyped: accepted = EoWhileTyping(v); break;
      case kEoConfirmed: accepted = EoOnConfirmation(v); break;
      case kTilt: accepted = TiltAccepted(v); break;
      // The two counts are checked from their text, not from the converted number, and must be
      // whole: "12.5" fails although it lies in the range.
      case kTn: accepted = TrajectoriesAccepted(c.text); break;
      case kLn: accepted = FilmCountAccepted(c.text); break;
      case kZ: accepted = AtomicNumberAccepted(v); break;
      case kW: accepted = AtomicWeightAccepted(v); break;
      case kRhoTyped: accepted = DensityWhileTyping(v); break;
      case kRhoConfirmed: accepted = DensityOnConfirmation(v); break;
      case kT: accepted = FilmThicknessAccepted(v); break;
    }
    EXPECT_EQ(accepted, c.accepted) << "field " << c.field << ", text \"" << c.text << '"';
  }
}

TEST(ParameterChecks, WarningTexts) {
  // Compared to the character, line breaks and leading spaces included. The range quoted is the
  // one for confirmation, from 0.5, not the looser one for typing.
  EXPECT_EQ(WarningText(ParamState::kEo), "Input a proper value!\n       (0.5<=Eo<=500)");
  EXPECT_EQ(WarningText(ParamState::kTrajectories), "Input a proper value!\n   (TN=1,2,..,100000)");
  EXPECT_EQ(WarningText(ParamState::kSubstrateThickness),
            "Do not input a value,\nbecause of no effective for Substrate.");
  // An empty text stands for states that have no warning of their own.
  EXPECT_TRUE(WarningText(ParamState::kOk).empty());
  EXPECT_TRUE(WarningText(ParamState::kSpecimen).empty());
}

}  // namespace
}  // namespace layermc
