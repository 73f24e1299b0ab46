// ZSOLID's calculator driven key by key, as scripts of presses.
#include "calculators/core/solid_calculator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculators/core/tests/key_script.h"

namespace calculators {
namespace {

using testing::Refusals;

// Tokens: an element symbol, a run of number keys ("43.562"), "Set",
// "Clear", or a mode "mode0", "mode1", "mode2". Returns each press's reaction.
std::vector<Reaction> Press(SolidCalculator& c, const std::string& script) {
  std::vector<Reaction> reactions;
  std::istringstream tokens(script);
  for (std::string t; tokens >> t;) {
    if (t == "Set") {
      reactions.push_back(c.PressSet());
    } else if (t == "Clear") {
      reactions.push_back(c.Clear());
    } else if (t.starts_with("mode")) {
      c.SelectMode(t[4] - '0');
    } else {
      testing::PressNumberOrElement(c, t, reactions);
    }
  }
  return reactions;
}

TEST(SolidCalculator, Compositions) {
  struct Case {
    const char* script;
    const char* formula;
    const char* z_text;
    const char* a_text;
    int refusals;
  };
  const Case kCases[] = {
      {"B N", "BN", "6", "12.40885", 0},
      {"Al 2 Set O 3 Set", "Al2O3", "10", "20.39224", 0},
      {"mode1 B 50 Set N 50 Set", "B(50)N(50)", "6", "12.40885", 0},
      {"mode2 B 43.562 Set N 56.438 Set", "B(43.562)N(56.438)", "6", "12.408839", 0},
      // Percentages need not add up to 100.
      {"mode1 B 1 Set N 1 Set", "B(1)N(1)", "6", "12.40885", 0},
      // A single element is its own Z; 22/3 shows five digits.
      {"Fe", "Fe", "26", "55.847", 0},
      {"C O 2 Set", "CO2", "7.3333", "14.669933", 0},
      // In a percent mode a second element before Set is refused; B stays.
      {"mode1 B N", "B", "5", "10.811", 1},
      // Set with nothing typed refuses and clears everything.
      {"B Set", "", "", "", 1},
      // "0" then "5" is refused and the text stays "0": Set then clears.
      {"B 0 5 Set", "", "", "", 2},
      {"B .5 Set", "B.5", "5", "10.811", 0},
      {"B . . 5 Set", "B.5", "5", "10.811", 1},
      {"B . Set", "", "", "", 1},
      // Set with no element pending is refused and changes nothing.
      {"Set", "", "", "", 1},
      {"B 2 Set Set", "B2", "5", "10.811", 1},
      // Number keys with no element pending are ignored.
      {"5 B", "B", "5", "10.811", 0},
      // The mode changes in mid-composition: the next Set reads weight %, and
      // the parentheses alternate from where they stand.
      {"B 1 Set mode2 N 14.0067 Set", "B1(N)14.0067", "6", "12.40885", 0},
      // Clear, and a new formula line afterwards.
      {"B N Clear", "", "", "", 0},
      {"B N Clear Fe", "Fe", "26", "55.847", 0},
  };
  for (const Case& c : kCases) {
    SolidCalculator calc;
    const std::vector<Reaction> reactions = Press(calc, c.script);
    EXPECT_EQ(calc.formula_text, c.formula) << c.script;
    EXPECT_EQ(calc.z_text, c.z_text) << c.script;
    EXPECT_EQ(calc.a_text, c.a_text) << c.script;
    EXPECT_EQ(Refusals(reactions), c.refusals) << c.script;
  }
}

TEST(SolidCalculator, RefusedSetValueClearsTheStoreButNotTheMode) {
  SolidCalculator calc;
  Press(calc, "mode1 B 50 Set N");
  EXPECT_EQ(calc.PressSet(), Reaction::kRefusedAndCleared);
  EXPECT_EQ(calc.store.count, 0);
  EXPECT_EQ(calc.store.mode, kAtomicPercent);
  EXPECT_EQ(calc.store.z[0], 0);
  EXPECT_EQ(calc.entry_active, 0);
  EXPECT_EQ(calc.press_count, 0);
}

TEST(SolidCalculator, AnElementPressKeepsTheTypingState) {
  SolidCalculator calc;
  Press(calc, "B .");
  EXPECT_EQ(calc.PressElement(7), Reaction::kRefreshed);
  EXPECT_EQ(calc.entry.point_entered, 1);
  EXPECT_EQ(calc.PressPoint(), Reaction::kRefused) << "the point typed for B still counts";
  EXPECT_EQ(calc.store.q[0], 1.0) << "B keeps quantity 1";
}

TEST(SolidCalculator, LimitsRefuseBeforeAnythingChanges) {
  SolidCalculator calc;
  // Twenty entries fit; the 21st element is refused.
  for (int i = 0; i < kStoreCapacity; ++i) ASSERT_EQ(calc.PressElement(1), Reaction::kRefreshed) << i;
  const std::string formula = calc.formula_text;
  EXPECT_EQ(calc.PressElement(1), Reaction::kRefused);
  EXPECT_EQ(calc.store.count, kStoreCapacity);
  EXPECT_EQ(calc.formula_text, formula);

  // Nine characters of quantity; the tenth is refused.
  calc = {};
  Press(calc, "B 123456.78");
  EXPECT_EQ(calc.entry.entry_text, "123456.78");
  EXPECT_EQ(calc.PressDigit(9), Reaction::kRefused);
  EXPECT_EQ(calc.entry.entry_text, "123456.78");

  // A formula line of 49 characters at most: neither a symbol nor a
  // quantity that would pass it gets into the store.
  calc = {};
  Press(calc, "Al 123456789 Set O 123456789 Set Al 123456789 Set O 123456789 Set Fe 1234 Set");
  ASSERT_EQ(calc.formula_text.size(), 48u);
  EXPECT_EQ(calc.PressElement(13), Reaction::kRefused) << "Al would make 50";
  EXPECT_EQ(calc.store.count, 5);
  EXPECT_EQ(calc.PressElement(8), Reaction::kRefreshed) << "O makes 49";
  EXPECT_EQ(calc.formula_text.size(), 49u);
  Press(calc, "2");
  EXPECT_EQ(calc.PressSet(), Reaction::kRefused);
  EXPECT_EQ(calc.store.q[5], 1.0);
  EXPECT_EQ(calc.formula_text.size(), 49u);
  EXPECT_EQ(calc.Clear(), Reaction::kRefreshed);
  EXPECT_EQ(calc.formula_text, "");
}

}  // namespace
}  // namespace calculators
