// ZVAPOR's calculator driven key by key, as scripts of presses.
#include "calculators/core/gas_calculator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculators/core/tests/key_script.h"

namespace calculators {
namespace {

using testing::Refusals;

// Tokens: an element symbol, atom-count keys ("2"), concentration keys
// after "%" ("%80"), "SetN", "Set%", "Clear". Returns each press's reaction.
std::vector<Reaction> Press(GasCalculator& c, const std::string& script) {
  std::vector<Reaction> reactions;
  std::istringstream tokens(script);
  for (std::string t; tokens >> t;) {
    if (t == "SetN") {
      reactions.push_back(c.PressSetAtoms());
    } else if (t == "Set%") {
      reactions.push_back(c.PressSetPercent());
    } else if (t == "Clear") {
      reactions.push_back(c.Clear());
    } else if (t[0] == '%') {
      for (char k : t.substr(1)) reactions.push_back(k == '.' ? c.PressPercentPoint() : c.PressPercentDigit(k - '0'));
    } else {
      testing::PressNumberOrElement(c, t, reactions);
    }
  }
  return reactions;
}

TEST(GasCalculator, MoleculesAndMixtures) {
  struct Case {
    const char* script;
    const char* formula;
    const char* z_text;
    const char* d_text;
    int refusals;
  };
  const Case kCases[] = {
      {"Ar", "Ar", "18", "1.7833929", 0},
      {"N 2 SetN", "N2", "7", "1.2505982", 0},
      {"N 2 SetN %80 Set% O 2 SetN %20 Set%", "N2(80)O2(20)", "7.2", "1.2861821", 0},
      {"C O 2 SetN", "CO2", "7.3333", "1.9647232", 0},
      // After a noble gas the atom keys are ignored and Set(N) is refused.
      {"Ar 2 SetN", "Ar", "18", "1.7833929", 1},
      {"Ar %50 Set% He %50 Set%", "Ar(50)He(50)", "10", "0.98104018", 0},
      // O is not H, C or N: no concentration without Set(N).
      {"O %80 Set%", "O", "8", "0.71425893", 1},
      // N taken directly to a concentration is monatomic nitrogen.
      {"N %80 Set%", "N(80)", "7", "0.62529911", 0},
      // An atom count typed but not set is dropped by the first
      // concentration key, and the component's values are stored.
      {"N 2 %80 Set%", "N(80)", "7", "0.62529911", 0},
      // An atom count left as the only text is no concentration.
      {"N 2 Set%", "", "", "", 1},
      // A leading 0, a second point, an empty or zero value.
      {"N 0 5 SetN", "", "", "", 2},
      {"N . . 5 SetN", "N.5", "7", "0.31264955", 1},
      {"N SetN", "", "", "", 1},
      {"N 2 SetN %0 Set%", "", "", "", 1},
      {"SetN", "", "", "", 1},
      {"Set%", "", "", "", 1},
      // Set(N) once the molecule is set is refused.
      {"N 2 SetN 3 SetN", "N2", "7", "1.2505982", 1},
      {"N 2 SetN %80 Set% O 2 SetN %20 Set% Clear", "", "", "", 0},
      {"N 2 SetN %80 Set% Clear Ar", "Ar", "18", "1.7833929", 0},
  };
  for (const Case& c : kCases) {
    GasCalculator calc;
    const std::vector<Reaction> reactions = Press(calc, c.script);
    EXPECT_EQ(calc.formula_text, c.formula) << c.script;
    EXPECT_EQ(calc.z_text, c.z_text) << c.script;
    EXPECT_EQ(calc.d_text, c.d_text) << c.script;
    EXPECT_EQ(Refusals(reactions), c.refusals) << c.script;
  }
}

// After "Set(%)" of a noble gas its element entry stays open; a "Set(N)"
// there would average a molecule of no atoms (0/0, rounded for ever).
TEST(GasCalculator, SetAtomsOnAMoleculeWithoutAtomsIsRefused) {
  GasCalculator calc;
  Press(calc, "Ar %50 Set%");
  ASSERT_EQ(calc.entry_active, 1);
  Press(calc, "2");
  EXPECT_EQ(calc.entry.entry_text, "2");
  EXPECT_EQ(calc.PressSetAtoms(), Reaction::kRefused);
  EXPECT_EQ(calc.formula_text, "Ar(50)");
  EXPECT_EQ(calc.z_text, "18");
  EXPECT_EQ(calc.mixture.component, 1);
}

TEST(GasCalculator, LimitsOfTheFormulaAndTheAtomStore) {
  GasCalculator calc;
  for (int i = 0; i < 9; ++i) {
    ASSERT_EQ(calc.PressElement(2), Reaction::kRefreshed) << i;  // He
    ASSERT_EQ(calc.PressPercentDigit(5), Reaction::kTyped);
    ASSERT_EQ(calc.PressSetPercent(), Reaction::kRefreshed) << calc.formula_text;
  }
  // A tenth "He(5)" would pass 49 characters: its Set(%) is refused.
  EXPECT_EQ(calc.formula_text.size(), 45u);
  EXPECT_EQ(calc.PressElement(2), Reaction::kRefreshed);
  EXPECT_EQ(calc.PressPercentDigit(5), Reaction::kTyped);
  EXPECT_EQ(calc.PressSetPercent(), Reaction::kRefused);
  EXPECT_EQ(calc.mixture.component, 9);
  EXPECT_EQ(calc.formula_text.size(), 47u);

  calc = {};
  for (int i = 0; i < kStoreCapacity; ++i) ASSERT_EQ(calc.PressElement(1), Reaction::kRefreshed) << i;
  EXPECT_EQ(calc.PressElement(1), Reaction::kRefused);
  EXPECT_EQ(calc.count, kStoreCapacity);
  EXPECT_EQ(calc.formula_text, std::string(20, 'H'));
}

}  // namespace
}  // namespace calculators
