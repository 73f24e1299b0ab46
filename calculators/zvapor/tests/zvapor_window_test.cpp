// ZVAPOR's window driven through its buttons as a user clicks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/window/testing/calculator_window_test.h"
#include "calculators/zvapor/zvapor_program.h"
#include "shell/platform/automation.h"

namespace zvapor {
namespace {

namespace automation = platform::automation;

// Element buttons send 100 + Z.
constexpr int kC = 106, kN = 107, kO = 108, kAr = 118;
// Digit keys have consecutive ids, so an offset finds the key: Atoms(2) is 220 and Percent(8) is
// 241.
int Atoms(int digit) { return kFirstAtomKey + digit; }
int Percent(int digit) { return kFirstPercentKey + digit; }

using ZvaporWindowTest = calculators::testing::CalculatorWindowTest<ZvaporProgram>;

TEST_F(ZvaporWindowTest, OpensWithTheTableAndBothKeyRows) {
  platform::Window& w = program.window();
  EXPECT_EQ(w.ClassName(), "ZVAPOR95");
  EXPECT_EQ(w.Caption(), "Average Atomic Number and Density Calculator");
  EXPECT_EQ(w.ControlText(kAr), "Ar");
  EXPECT_EQ(w.ControlText(kAtomPointKey), ".");
  EXPECT_EQ(w.ControlText(kPercentPointKey), ".");
  EXPECT_EQ(w.ControlText(kSetAtomsButton), "Set(N)");
  EXPECT_EQ(w.ControlText(kSetPercentButton), "Set(%)");
  EXPECT_EQ(w.ControlText(kClearButton), "Clear");
  EXPECT_EQ(w.ControlText(kNLabel), "N:");
  EXPECT_EQ(w.ControlText(kDLabel), "D:");
}

// Runs click sequences against one window and compares the calculator's texts and the number of
// boxes shown. A refusal can keep the formula, as with the 2 after Ar, or empty it, as with a
// Set(N) that has no digits.
TEST_F(ZvaporWindowTest, ClicksComposeGasesAndRefusalsShowTheStopBox) {
  struct Case {
    std::vector<int> clicks;
    const char* formula;
    const char* z_text;
    const char* d_text;
    int boxes;
  };
  // The air row can be checked by hand: the mean Z is 0.8 * 7 + 0.2 * 8 = 7.2, and the density is
  // 0.8 * 1.2505982 + 0.2 * 1.4285179 = 1.2861821. For CO2, Z is (6 + 2 * 8) / 3 = 7.3333. A lone
  // N(80) keeps the full density of N, so the weights are divided by their sum.
  const Case kCases[] = {
      {{kAr}, "Ar", "18", "1.7833929", 0},
      {{kN, Atoms(2), kSetAtomsButton}, "N2", "7", "1.2505982", 0},
      {{kN, Atoms(2), kSetAtomsButton, Percent(8), Percent(0), kSetPercentButton, kO, Atoms(2), kSetAtomsButton,
        Percent(2), Percent(0), kSetPercentButton},
       "N2(80)O2(20)", "7.2", "1.2861821", 0},
      {{kC, kO, Atoms(2), kSetAtomsButton}, "CO2", "7.3333", "1.9647232", 0},
      {{kAr, Atoms(2), kSetAtomsButton}, "Ar", "18", "1.7833929", 1},
      {{kO, Percent(8), Percent(0), kSetPercentButton}, "O", "8", "0.71425893", 1},
      {{kN, Percent(8), Percent(0), kSetPercentButton}, "N(80)", "7", "0.62529911", 0},
      // An atom count not set is dropped by the concentration keys.
      {{kN, Atoms(2), Percent(8), Percent(0), kSetPercentButton}, "N(80)", "7", "0.62529911", 0},
      // A molecule with no atoms yet cannot be set.
      {{kAr, Percent(5), Percent(0), kSetPercentButton, Atoms(2), kSetAtomsButton}, "Ar(50)", "18", "1.7833929", 1},
      {{kN, kSetAtomsButton}, "", "", "", 1},
  };
  // The fixture's program is shared by all rows, so both the recorded boxes and the calculator are
  // reset first; otherwise a row would inherit the formula and box count of the one before.
  for (const Case& c : kCases) {
    automation::Reset();
    program.window().SendCommand(kClearButton);
    for (int id : c.clicks) automation::ClickButton(program.window(), id);
    EXPECT_EQ(program.calculator.formula_text, c.formula) << c.formula;
    EXPECT_EQ(program.calculator.z_text, c.z_text) << c.formula;
    EXPECT_EQ(program.calculator.d_text, c.d_text) << c.formula;
    // A wrong count ends the whole test here, while the EXPECT checks above let the remaining rows
    // run.
    ASSERT_EQ(automation::MessageBoxes().size(), static_cast<std::size_t>(c.boxes)) << c.formula;
    calculators::testing::ExpectOnlyRefusalBoxes(c.formula);
  }
}

TEST_F(ZvaporWindowTest, ClearLeavesEmptyBoxesAndANewFormulaLine) {
  // The int{} casts give the braced list a single element type; mixing int with Control would
  // leave the loop's list type undeducible.
  for (int id : {kN, Atoms(2), int{kSetAtomsButton}, Percent(8), Percent(0), int{kSetPercentButton}, int{kClearButton}})
    automation::ClickButton(program.window(), id);
  EXPECT_EQ(program.calculator.formula_text, "");
  EXPECT_EQ(program.calculator.z_text, "");
  // A formula left over from before Clear would show up in front of this element.
  automation::ClickButton(program.window(), kAr);
  EXPECT_EQ(program.calculator.formula_text, "Ar");
}

TEST_F(ZvaporWindowTest, AboutVersionAndClose) {
  automation::ClickButton(program.window(), 194);
  automation::ClickButton(program.window(), 195);
  // Stops the test before the indexing below could read past the recorded boxes.
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_TRUE(automation::MessageBoxes()[0].text.starts_with(
      "*** Average Atomic Number and Density Calculator ***\n\nPress a button with Atomic Symbol and Number by "
      "mouse.\n(For gas density, unit is g/l.)\n"));
  EXPECT_EQ(automation::MessageBoxes()[1].caption, "Version");
  EXPECT_TRUE(automation::MessageBoxes()[1].text.starts_with(
      "Average Atomic Number\n              and\n     Density Calculator\n"));
  // Id 193 is the close button, and it comes last because the window is gone afterwards.
  automation::ClickButton(program.window(), 193);
  EXPECT_TRUE(program.window().IsDestroyed());
}

}  // namespace
}  // namespace zvapor
