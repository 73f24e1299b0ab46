/*
 * Pins the warning text that belongs to each parameter state, and the accepted ranges of atomic
 * number and thickness at their limits and just beyond. Thickness has two checks, a looser one
 * while the user types and a stricter one on confirmation.
 */
#include "singlescatter/engine/foil_parameter_checks.h"

#include <gtest/gtest.h>

namespace foilmc {
namespace {

TEST(FoilParameterChecks, WarningTexts) {
  struct Case {
    FoilParamState state;
    const char* text;
  };
  // The line breaks and the leading spaces are part of the expected texts. The last two states
  // both give an empty text, so the text alone cannot tell them apart.
  const Case kCases[] = {
      {FoilParamState::kEo, "Input a proper value!\n       (0.5<=Eo<=500)"},
      {FoilParamState::kAtomicNumber, "Input a proper value!\n           (1<=Z<=99)"},
      {FoilParamState::kAtomicWeight, "Input a proper value!\n           (1<=W<=260)"},
      {FoilParamState::kDensity, "Input a proper value!\n           (0<Rho<23)"},
      {FoilParamState::kThickness, "Input a proper value!\n         (0<t<=50000)"},
      {FoilParamState::kThicknessInBulk, "Do not input a value!\nBecause no effective for Bulk."},
      {FoilParamState::kTilt, "Input a proper value!\n            (0<=T<90)"},
      {FoilParamState::kTrajectories, "Input a proper value!\n    (N=1,2,..,100000)"},
      {FoilParamState::kBulkClicked, ""},
      {FoilParamState::kOk, ""},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(WarningText(c.state), c.text) << static_cast<int>(c.state);
}

TEST(FoilParameterChecks, AtomicNumberAndThicknessRanges) {
  struct Case {
    double value;
    bool z, thickness_typing, thickness_confirmed;
  };
  // Each value goes through all three checks. Both ranges include their upper ends: 99 passes and
  // 99.01 fails as Z, 50000 passes and 50000.5 fails as a thickness. Only zero separates the two
  // thickness checks.
  constexpr Case kCases[] = {
      {-1, false, false, false},
      {0, false, true, false},  // a zero thickness can be typed on the way to 0.5
      {0.5, false, true, true},
      {1, true, true, true},
      {92, true, true, true},
      {99, true, true, true},
      {99.01, false, true, true},
      {50000, false, true, true},
      {50000.5, false, false, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(AtomicNumberAccepted(c.value), c.z) << "Z " << c.value;
    EXPECT_EQ(ThicknessWhileTyping(c.value), c.thickness_typing) << "t " << c.value;
    EXPECT_EQ(ThicknessOnConfirmation(c.value), c.thickness_confirmed) << "t " << c.value;
  }
}

}  // namespace
}  // namespace foilmc
