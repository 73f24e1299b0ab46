/*
 * Three tables pin the limits of the input parameters: numeric checks called through a function
 * pointer, the trajectory number checked as text, and the warning that belongs to each dialog
 * result. Density and takeoff angle each have two checks, which differ at 0: it passes while
 * typing and is refused on confirmation.
 */
#include "depthdist/engine/parameter_checks.h"

#include <gtest/gtest.h>

#include <string_view>

#include "physics/text_number.h"

namespace depthmc {
namespace {

TEST(ParameterChecks, RangesOfTheDialog) {
  struct Case {
    bool (*check)(double);
    const char* name;
    double value;
    bool accepted;
  };
  // Rows sit on or next to the limits. Eo includes both ends, so 500 passes and 500.01 does not,
  // while 23 for the density and 90 for the angles are already outside. Typing 0.5 passes through
  // 0, which the typing checks let stand.
  constexpr Case kCases[] = {
      {EoAccepted, "Eo", 0, false},          {EoAccepted, "Eo", 1, true},
      {EoAccepted, "Eo", 500, true},         {EoAccepted, "Eo", 500.01, false},
      {DensityWhileTyping, "rho", 0, true},  {DensityOnConfirmation, "rho", 0, false},
      {DensityWhileTyping, "rho", 22.99, true}, {DensityWhileTyping, "rho", 23, false},
      {TiltAccepted, "T", 0, true},          {TiltAccepted, "T", 89.9, true},
      {TiltAccepted, "T", 90, false},        {TiltAccepted, "T", -1, false},
      {TakeoffWhileTyping, "Phi", 0, true},  {TakeoffOnConfirmation, "Phi", 0, false},
      {TakeoffOnConfirmation, "Phi", 30, true}, {TakeoffWhileTyping, "Phi", 90, false},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.check(c.value), c.accepted) << c.name << " = " << c.value;
}

TEST(ParameterChecks, TrajectoryNumberIsAWholeNumberUpTo1000) {
  struct Case {
    std::string_view text;
    bool accepted;
  };
  // The check takes the text itself, so "2.5" is refused rather than cut to 2, and an empty field
  // is refused too.
  constexpr Case kCases[] = {{"1", true}, {"19", true}, {"1000", true}, {"0", false},
                             {"1001", false}, {"2.5", false}, {"", false}, {"-3", false}};
  for (const Case& c : kCases) EXPECT_EQ(TrajectoriesAccepted(c.text), c.accepted) << "\"" << c.text << "\"";
}

TEST(ParameterChecks, WarningsNameTheRanges) {
  struct Case {
    DialogResult result;
    std::string_view text;
  };
  // The comparison is exact, so the spaces after each line break are part of the expected text.
  constexpr Case kCases[] = {
      {DialogResult::kEo, "Input a proper value!\n         (1<=Eo<=500)"},
      {DialogResult::kName, "Please use Specimen Selection Dialog\nfor getting a specimen name."},
      {DialogResult::kDensity, "Input a proper value!\n           (0<Rho<23)"},
      {DialogResult::kTilt, "Input a proper value!\n            (0<=T<90)"},
      {DialogResult::kTrajectories, "Input a proper value!\n      (N=1,2,..,1000)"},
      {DialogResult::kTakeoff, "Input a proper value!\n           (0<Phi<90)"},
      {DialogResult::kOk, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(WarningText(c.result), c.text) << static_cast<int>(c.result);
}

}  // namespace
}  // namespace depthmc
