/*
 * Checks the limits on typed parameters and the warning shown for each state. Both tests are
 * tables run through one loop, so a new limit or text needs only a new row. The limits also appear
 * as words in the warnings, so a changed range has to be changed in both tables.
 */
#include "gaspath/engine/gas_parameter_checks.h"

#include <gtest/gtest.h>

namespace vapormc {
namespace {

// Rows sit on a limit or close to it, to tell an inclusive limit from an exclusive one. For
// pressure, 20 passes and 20.01 fails; for gas density, 9.99 passes and 10 fails.
TEST(GasParameterChecks, RangesAtTheirLimits) {
  struct Case {
    const char* check;
    // A pointer to the predicate under test, which lets predicates for different parameters share
    // one table. They take the converted number, not the text.
    bool (*accepted)(double);
    double value;
    bool expected;
  };
  const Case kCases[] = {
      // typed 0 is kept while typing and refused on confirmation
      {"pressure typing", PressureWhileTyping, 0, true},
      {"pressure typing", PressureWhileTyping, 20, true},
      {"pressure typing", PressureWhileTyping, 20.01, false},
      {"pressure typing", PressureWhileTyping, -0.1, false},
      {"pressure confirmed", PressureOnConfirmation, 0, false},
      {"pressure confirmed", PressureOnConfirmation, 0.0199, false},
      {"pressure confirmed", PressureOnConfirmation, 0.02, true},
      {"path", PathLengthAccepted, 0.99, false},
      {"path", PathLengthAccepted, 1, true},
      {"path", PathLengthAccepted, 200, true},
      {"path", PathLengthAccepted, 250, false},
      {"specimen Z", SpecimenAtomicNumberAccepted, 0.5, false},
      {"specimen Z", SpecimenAtomicNumberAccepted, 95, true},
      {"specimen Z", SpecimenAtomicNumberAccepted, 99, true},
      {"specimen Z", SpecimenAtomicNumberAccepted, 99.5, false},
      {"zoom", ZoomFactorAccepted, 0.9, false},
      {"zoom", ZoomFactorAccepted, 1, true},
      {"zoom", ZoomFactorAccepted, 100, true},
      {"zoom", ZoomFactorAccepted, 100.1, false},
      {"gas Z", GasAtomicNumberAccepted, 1, true},
      {"gas Z", GasAtomicNumberAccepted, 92, true},
      {"gas Z", GasAtomicNumberAccepted, 92.5, false},
      {"gas density", GasDensityAccepted, 0.089, false},
      {"gas density", GasDensityAccepted, 0.09, true},
      {"gas density", GasDensityAccepted, 9.99, true},
      {"gas density", GasDensityAccepted, 10, false},
  };
  // The name and value are printed on failure because the loop gives every row the same source
  // line.
  for (const Case& c : kCases) EXPECT_EQ(c.accepted(c.value), c.expected) << c.check << " " << c.value;
}

// The comparison covers the line break and the leading spaces of the second line, so a changed
// indent fails as well. The two states without a warning, kOk and kClosed, must give an empty
// text.
TEST(GasParameterChecks, WarningTexts) {
  struct Case {
    GasParamState state;
    const char* text;
  };
  constexpr Case kCases[] = {
      {GasParamState::kGasName, "Do not input a character!"},
      {GasParamState::kEo, "Input a proper value!\n       (0.5<=Eo<=500)"},
      {GasParamState::kPressure, "Input a proper value!\n        (0.02<=P<=20)"},
      {GasParamState::kPathLength, "Input a proper value!\n        (1<=L<=200)"},
      {GasParamState::kTrajectories, "Input a proper value!\n    (N=1,2,3,..,100000)"},
      {GasParamState::kAtomicNumber, "Input a proper value!\n           (1<=Z<=99)"},
      {GasParamState::kAtomicWeight, "Input a proper value!\n           (1<=W<=260)"},
      {GasParamState::kDensity, "Input a proper value!\n           (0<Rho<23)"},
      {GasParamState::kOk, ""},
      {GasParamState::kClosed, ""},
  };
  // The state is printed as its number, which identifies the failing row.
  for (const Case& c : kCases) EXPECT_EQ(WarningText(c.state), c.text) << static_cast<int>(c.state);
}

}  // namespace
}  // namespace vapormc
