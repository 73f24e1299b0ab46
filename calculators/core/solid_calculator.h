// ZSOLID's calculator: the composition store filled from element presses
// and typed quantities, the formula line and the mean atomic number and
// weight, in three quantity modes. Every press is decided before it changes
// anything: a refused press leaves store and formula as they were.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "calculators/core/entry_text.h"
#include "calculators/core/reaction.h"

namespace calculators {

inline constexpr int kStoreCapacity = 20;
inline constexpr std::size_t kFormulaCapacity = 49;

enum QuantityMode : int { kNumberOfElement = 0, kAtomicPercent = 1, kWeightPercent = 2 };

struct SolidComposition {
  std::array<double, kStoreCapacity> z{};
  std::array<double, kStoreCapacity> a{};  // g/mol
  std::array<double, kStoreCapacity> q{};  // proportional to the number of atoms
  int count = 0;
  int mode = kNumberOfElement;
};

class SolidCalculator {
 public:
  // z in 1..92. In a percent mode an element still awaiting its Set is
  // refused, as are a 21st entry and a formula line beyond 49 characters.
  Reaction PressElement(int z);
  Reaction PressDigit(int digit);
  Reaction PressPoint();
  // Sets the quantity of the last element; "." or a value of 0 or less
  // refuses and clears the whole composition.
  Reaction PressSet();
  // The composition stays; the next Set reads its value in the new mode.
  void SelectMode(int mode);
  Reaction Clear();

  SolidComposition store;
  EntryText entry;
  int entry_active = 0;
  int awaiting_set = 0;
  int press_count = 0;
  int paren_toggle = 0;
  std::string formula_text;
  std::string z_text;  // mean atomic number, as shown
  std::string a_text;  // mean atomic weight, as shown

 private:
  // The formula line the next refresh makes of the entry text.
  std::string NextFormula() const;
  void RefreshResults();
  void Reset();
};

}  // namespace calculators
