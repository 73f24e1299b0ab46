// What the calculators' key-script tests share: the presses of a number or
// an element symbol, and the count of refused presses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/core/element_table.h"
#include "calculators/core/reaction.h"

namespace calculators::testing {

// A token that is a run of number keys ("43.562") or an element symbol
// ("Fe") pressed on `c`, each press's reaction appended to `reactions`.
template <class Calculator>
void PressNumberOrElement(Calculator& c, const std::string& t, std::vector<Reaction>& reactions) {
  if (t[0] == '.' || (t[0] >= '0' && t[0] <= '9')) {
    for (char k : t) reactions.push_back(k == '.' ? c.PressPoint() : c.PressDigit(k - '0'));
    return;
  }
  int z = 0;
  for (const ElementRow& row : ElementTable)
    if (row.symbol == t) z = row.z;
  EXPECT_NE(z, 0) << "no element " << t;
  reactions.push_back(c.PressElement(z));
}

inline int Refusals(const std::vector<Reaction>& reactions) {
  int n = 0;
  for (Reaction r : reactions) n += r == Reaction::kRefused || r == Reaction::kRefusedAndCleared;
  return n;
}

}  // namespace calculators::testing
