// Symbols typed on the keyboard, by the names of the keys pressed.
#include "xraytable/core/key_entry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculators/core/element_table.h"

namespace xraytable {
namespace {

using Kind = KeyEntryResult::Kind;

TEST(KeyEntry, SymbolsAndWarnings) {
  struct Case {
    std::vector<std::string> keys;  // names as the platform reports them
    Kind kind;
    int z;
  };
  const Case kCases[] = {
      {{"F", "E", "Enter"}, Kind::kElement, 26},
      {{"K", "Enter"}, Kind::kElement, 19},
      {{"K", "R", "Enter"}, Kind::kElement, 36},
      {{"U", "Enter"}, Kind::kElement, 92},
      {{"H", "Enter"}, Kind::kElement, 1},
      {{"H", "E", "Enter"}, Kind::kElement, 2},
      {{"C", "L", "Enter"}, Kind::kElement, 17},
      // No symbol starts with J or Q; no one-letter symbol A.
      {{"J", "Enter"}, Kind::kWarning, 0},
      {{"Q", "Enter"}, Kind::kWarning, 0},
      {{"A", "Enter"}, Kind::kWarning, 0},
      // Shift first (a capital letter) is judged at the third key.
      {{"Shift", "F", "E"}, Kind::kWarning, 0},
      // The third key must be Enter; a second letter no symbol ends with.
      {{"F", "E", "F"}, Kind::kWarning, 0},
      {{"F", "Q", "Enter"}, Kind::kWarning, 0},
      {{"F", "Shift", "Enter"}, Kind::kWarning, 0},
      // Two letters that are no symbol.
      {{"F", "A", "Enter"}, Kind::kWarning, 0},
      // Long names as the first key.
      {{"Enter", "Enter"}, Kind::kWarning, 0},
      {{"Space", "Enter"}, Kind::kWarning, 0},
      {{"F1", "Enter"}, Kind::kWarning, 0},
      {{"Caps Lock", "Enter"}, Kind::kWarning, 0},
      {{"7", "Enter"}, Kind::kWarning, 0},
      {{";", "Enter"}, Kind::kWarning, 0},
  };
  const auto symbols = calculators::ElementSymbols();
  for (const Case& c : kCases) {
    KeyEntry entry(symbols);
    std::ostringstream typed;
    KeyEntryResult result;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      typed << c.keys[i] << " ";
      result = entry.Feed(c.keys[i]);
      if (i + 1 < c.keys.size()) {
        ASSERT_EQ(result.kind, Kind::kCollecting) << typed.str();
      }
    }
    EXPECT_EQ(result.kind, c.kind) << typed.str();
    EXPECT_EQ(result.z, c.z) << typed.str();
  }
}

TEST(KeyEntry, TheBufferEmptiesAfterEveryJudgement) {
  const auto symbols = calculators::ElementSymbols();
  KeyEntry entry(symbols);
  EXPECT_EQ(entry.Feed("Q").kind, Kind::kCollecting);
  EXPECT_EQ(entry.Feed("Enter").kind, Kind::kWarning);
  EXPECT_EQ(entry.Feed("F").kind, Kind::kCollecting);
  EXPECT_EQ(entry.Feed("E").kind, Kind::kCollecting);
  const KeyEntryResult iron = entry.Feed("Enter");
  EXPECT_EQ(iron.kind, Kind::kElement);
  EXPECT_EQ(iron.z, 26);
  // A long name is cut to nine characters and still judged.
  EXPECT_EQ(entry.Feed("Scroll Lock").kind, Kind::kCollecting);
  EXPECT_EQ(entry.Feed("Enter").kind, Kind::kWarning);
}

}  // namespace
}  // namespace xraytable
