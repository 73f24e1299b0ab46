/*
 * Walks the whole element table for order, distinct symbols and plausible weights, then compares
 * picked rows with exact values. Both passes rest on one rule: the row of atomic number Z stands
 * at index Z - 1.
 */
#include "calculators/core/element_table.h"

#include <gtest/gtest.h>

#include <set>

namespace calculators {
namespace {

TEST(ElementTable, RowsInAtomicNumberOrderWithDistinctSymbols) {
  std::set<std::string_view> symbols;
  for (int i = 0; i < kElementCount; ++i) {
    const ElementRow& row = ElementTable[i];
    EXPECT_EQ(row.z, i + 1) << "row " << i;
    // insert reports false for a symbol already in the set, so a duplicate fails at its second row
    // and the message names it.
    EXPECT_TRUE(symbols.insert(row.symbol).second) << row.symbol;
    EXPECT_GT(row.atomic_weight, 1.0) << row.symbol;
    EXPECT_LT(row.atomic_weight, 240.0) << row.symbol;
  }
}

// The weights rise with Z except for these four pairs; a table sorted by
// weight, or a shifted row, breaks them.
TEST(ElementTable, WeightsOfElementsCommonlyConfused) {
  struct Case {
    int z;
    const char* symbol;
    double atomic_weight;
  };
  constexpr Case kCases[] = {
      {1, "H", 1.00794},    {13, "Al", 26.9815},  {14, "Si", 28.0855}, {18, "Ar", 39.948},
      {19, "K", 39.0983},   {27, "Co", 58.9332},  {28, "Ni", 58.6934}, {43, "Tc", 98},
      {52, "Te", 127.6},    {53, "I", 126.904},   {79, "Au", 196.967}, {90, "Th", 232.038},
      {91, "Pa", 231.036},  {92, "U", 238.029},
  };
  for (const Case& c : kCases) {
    // Tc, Z = 43, is read from index 42. The weights are compared exactly, so a changed digit in
    // either table fails.
    const ElementRow& row = ElementTable[c.z - 1];
    EXPECT_EQ(row.symbol, c.symbol) << "Z = " << c.z;
    EXPECT_EQ(row.atomic_weight, c.atomic_weight) << "Z = " << c.z;
  }
}

}  // namespace
}  // namespace calculators
