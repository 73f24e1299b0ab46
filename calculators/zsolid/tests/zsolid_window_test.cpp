// ZSOLID's window driven through its buttons as a user clicks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/window/testing/calculator_window_test.h"
#include "calculators/zsolid/zsolid_program.h"
#include "shell/platform/automation.h"
#include "shell/platform/surface.h"

namespace zsolid {
namespace {

namespace automation = platform::automation;

// Element buttons send 100 + Z; number keys 218 + digit, "." 228.
constexpr int kB = 105, kN = 107, kO = 108, kAl = 113, kFe = 126;
// Valid for 0 to 9: Key(2) is 220, while 10 would give the point key.
int Key(int digit) { return kFirstNumberKey + digit; }

// The base fixture starts a new program for each test and destroys its window afterwards, so no
// composition or mode carries over between tests.
class ZsolidWindowTest : public calculators::testing::CalculatorWindowTest<ZsolidProgram> {
 protected:
  void Click(std::initializer_list<int> ids) {
    for (int id : ids) automation::ClickButton(program.window(), id);
  }
  // Black pixels inside the formula box, whose top is at 2m + 13h.
  int InkInFormulaBox() {
    const calculators::CalculatorMetrics& k = program.metrics();
    const platform::Surface& s = program.window().ClientSurface();
    // This repeats the window's own layout: if the formula box moves, this line and the one in
    // ResultsAreDrawnAndErased must follow, or the ink is counted in the wrong place.
    const int top = 2 * k.m + 13 * k.h;
    int ink = 0;
    // The scan stays one pixel inside the box on each side, so the black border is not counted and
    // an empty box gives 0. Text redrawn in white does not count either.
    for (int y = top + 1; y < top + k.u - 1; ++y)
      for (int x = k.u + 1; x < 19 * k.u - 1; ++x) ink += s.GetPixel({x, y}) == platform::kBlack;
    return ink;
  }
};

TEST_F(ZsolidWindowTest, OpensWithTheTableTheKeysAndNumberOfElementChecked) {
  platform::Window& w = program.window();
  EXPECT_EQ(w.ClassName(), "ZSOLID95");
  EXPECT_EQ(w.Caption(), "Average Atomic Number and Weight Calculator");
  EXPECT_EQ(w.ControlText(kFe), "Fe");
  EXPECT_EQ(w.ControlText(kPointKey), ".");
  EXPECT_EQ(w.ControlText(kSetButton), "Set");
  EXPECT_EQ(w.ControlText(kNLabel), "N:");
  EXPECT_EQ(w.ControlText(kWLabel), "W:");
  EXPECT_EQ(w.ControlText(kClearButton), "Clear");
  EXPECT_TRUE(w.IsButtonChecked(kNumberOfElementRadio));
  EXPECT_FALSE(w.IsButtonChecked(kAtomicPercentRadio));
}

TEST_F(ZsolidWindowTest, ClicksComposeAndRefusalsShowTheStopBox) {
  struct Case {
    std::vector<int> clicks;
    const char* formula;
    const char* z_text;
    const char* a_text;
    int boxes;
  };
  // BN averages (5 + 7) / 2 = 6. Al2O3 gives (2 * 13 + 3 * 8) / 5 = 10. In weight percent, 43.562
  // / 10.811 and 56.438 / 14.0067 are both about 4.029, so B and N count almost equally and Z is
  // again 6.
  const Case kCases[] = {
      {{kB, kN}, "BN", "6", "12.40885", 0},
      {{kAl, Key(2), kSetButton, kO, Key(3), kSetButton}, "Al2O3", "10", "20.39224", 0},
      {{kAtomicPercentRadio, kB, Key(5), Key(0), kSetButton, kN, Key(5), Key(0), kSetButton},
       "B(50)N(50)", "6", "12.40885", 0},
      {{kWeightPercentRadio, kB, Key(4), Key(3), kPointKey, Key(5), Key(6), Key(2), kSetButton, kN, Key(5), Key(6),
        kPointKey, Key(4), Key(3), Key(8), kSetButton},
       "B(43.562)N(56.438)", "6", "12.408839", 0},
      {{kAtomicPercentRadio, kB, kN}, "B", "5", "10.811", 1},
      {{kFe, kSetButton}, "", "", "", 1},
      {{kFe, Key(0), Key(5)}, "Fe", "26", "55.847", 1},
      {{kSetButton}, "", "", "", 1},
  };
  for (const Case& c : kCases) {
    automation::Reset();
    // One program serves all the cases, so each has to undo the one before. Clear empties the
    // composition but keeps the mode, hence the second command.
    program.window().SendCommand(kClearButton);
    program.window().SendCommand(kNumberOfElementRadio);
    for (int id : c.clicks) automation::ClickButton(program.window(), id);
    EXPECT_EQ(program.calculator.formula_text, c.formula) << c.formula;
    EXPECT_EQ(program.calculator.z_text, c.z_text) << c.formula;
    EXPECT_EQ(program.calculator.a_text, c.a_text) << c.formula;
    // The count comes first because the check after it passes on an empty record. A wrong count
    // ends the whole test, not just this case.
    ASSERT_EQ(automation::MessageBoxes().size(), static_cast<std::size_t>(c.boxes)) << c.formula;
    calculators::testing::ExpectOnlyRefusalBoxes(c.formula);
  }
}

TEST_F(ZsolidWindowTest, ModeButtonsCheckOneAndKeepTheComposition) {
  platform::Window& w = program.window();
  // B and N have no typed quantity and count as one atom each; choosing weight percent afterwards
  // must not drop or reread them.
  Click({kB, kN, kWeightPercentRadio});
  EXPECT_TRUE(w.IsButtonChecked(kWeightPercentRadio));
  EXPECT_FALSE(w.IsButtonChecked(kNumberOfElementRadio));
  EXPECT_EQ(program.calculator.store.count, 2);
  EXPECT_EQ(program.calculator.formula_text, "BN");
  Click({kClearButton});
  EXPECT_EQ(program.calculator.store.count, 0);
  EXPECT_TRUE(w.IsButtonChecked(kWeightPercentRadio)) << "Clear keeps the mode";
}

// The results are drawn at once and erased by drawing them again in white.
TEST_F(ZsolidWindowTest, ResultsAreDrawnAndErased) {
  const calculators::CalculatorMetrics& k = program.metrics();
  const int top = 2 * k.m + 13 * k.h;
  // Brings the painting up to date, so that the surface holds the frame before its pixels are
  // read.
  program.window().Update();
  EXPECT_EQ(program.window().ClientSurface().GetPixel({10 * k.u, top}), platform::kBlack) << "the formula box";
  // Zero ink before any click shows that the border is left out, so ink found later comes from the
  // text.
  EXPECT_EQ(InkInFormulaBox(), 0);
  Click({kAl, Key(2), kSetButton, kO, Key(3), kSetButton});
  EXPECT_GT(InkInFormulaBox(), 0);
  // The texts are now empty, so the count returns to 0 only if the white pass covers every black
  // pixel of "Al2O3".
  Click({kClearButton});
  EXPECT_EQ(InkInFormulaBox(), 0);
}

TEST_F(ZsolidWindowTest, AboutVersionAndClose) {
  // The boxes are recorded in click order: 194 gives the About box at index 0, 195 the Version box
  // at index 1.
  Click({194, 195});
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "About");
  EXPECT_TRUE(
      automation::MessageBoxes()[0].text.starts_with("*** Average Atomic Number and Weight Calculator ***\n\n"));
  EXPECT_NE(automation::MessageBoxes()[0].text.find("\nSeptember, 1996\n"), std::string::npos);
  EXPECT_EQ(automation::MessageBoxes()[0].style.icon, platform::MessageIcon::kNone);
  EXPECT_EQ(automation::MessageBoxes()[1].caption, "Version");
  EXPECT_NE(automation::MessageBoxes()[1].text.find("        Version 1.10\n"), std::string::npos);
  // Close destroys the window within the click, so TearDown afterwards calls Destroy on a window
  // that is already gone.
  Click({193});
  EXPECT_TRUE(program.window().IsDestroyed());
}

}  // namespace
}  // namespace zsolid
