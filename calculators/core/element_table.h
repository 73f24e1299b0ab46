// The calculators' built-in table of the elements hydrogen to uranium: symbol
// and atomic weight (g/mol) by atomic number. Every data file of the suite
// that gives atomic weights holds these same values.
#pragma once

#include <array>
#include <string_view>

namespace calculators {

struct ElementRow {
  int z;
  std::string_view symbol;
  double atomic_weight;  // g/mol
};

inline constexpr int kElementCount = 92;

// Row i holds the element with atomic number i + 1.
extern const std::array<ElementRow, kElementCount> ElementTable;

// The symbols alone, symbol of Z at index Z - 1: the periodic table's buttons.
std::array<std::string_view, kElementCount> ElementSymbols();

}  // namespace calculators
