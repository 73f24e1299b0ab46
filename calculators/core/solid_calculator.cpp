/*
 * Builds a formula line and the mean atomic number and weight of a solid from key presses. An
 * element press appends an entry with quantity 1, the number keys fill the entry text, and Set
 * stores the quantity and closes the entry. Element and Set both end in RefreshResults, which
 * takes the entry text into the formula and sums over the store again.
 */
#include "calculators/core/solid_calculator.h"

#include "calculators/core/element_table.h"
#include "calculators/core/result_text.h"

namespace calculators {

Reaction SolidCalculator::PressElement(int z) {
  if (z < 1 || z > kElementCount) return Reaction::kIgnored;
  // In the other modes an element needs its Set before the next one; in the number mode an element
  // left without a Set counts as one atom.
  if (store.mode != kNumberOfElement && awaiting_set == 1) return Reaction::kRefused;
  if (store.count >= kStoreCapacity) return Reaction::kRefused;
  const ElementRow& element = ElementTable[z - 1];
  const std::string kept = entry.entry_text;
  const int kept_presses = press_count;
  entry.entry_text = std::string(element.symbol);
  ++press_count;
  if (NextFormula().size() > kFormulaCapacity) {
    entry.entry_text = kept;
    press_count = kept_presses;
    return Reaction::kRefused;
  }
  store.z[store.count] = element.z;
  store.a[store.count] = element.atomic_weight;
  store.q[store.count] = 1.0;
  ++store.count;
  entry_active = 1;
  awaiting_set = 1;
  RefreshResults();
  return Reaction::kRefreshed;
}

Reaction SolidCalculator::PressDigit(int digit) {
  if (entry_active == 0) return Reaction::kIgnored;
  return entry.TypeDigit(digit);
}

Reaction SolidCalculator::PressPoint() {
  if (entry_active == 0) return Reaction::kIgnored;
  return entry.TypePoint();
}

Reaction SolidCalculator::PressSet() {
  if (entry_active == 0) return Reaction::kRefused;
  if (!entry.HoldsValidQuantity()) {
    Reset();
    return Reaction::kRefusedAndCleared;
  }
  ++press_count;
  if (NextFormula().size() > kFormulaCapacity) {
    --press_count;
    return Reaction::kRefused;
  }
  const int last = store.count - 1;
  const double v = QuantityValue(entry.entry_text);
  // Weight divided by atomic weight gives relative atom numbers, so the same sums serve: 40
  // percent of weight 20 and 60 percent of weight 30 become 2 and 2, a mean weight of 25.
  store.q[last] = store.mode == kWeightPercent ? v / store.a[last] : v;
  RefreshResults();
  awaiting_set = 0;
  entry.ClearTyping();
  entry_active = 0;
  return Reaction::kRefreshed;
}

void SolidCalculator::SelectMode(int mode) {
  if (mode >= kNumberOfElement && mode <= kWeightPercent) store.mode = mode;
}

Reaction SolidCalculator::Clear() {
  Reset();
  return Reaction::kRefreshed;
}

std::string SolidCalculator::NextFormula() const {
  if (press_count == 1) return entry.entry_text;
  if (store.mode == kNumberOfElement || paren_toggle == 1) return formula_text + entry.entry_text;
  return formula_text + "(" + entry.entry_text + ")";
}

void SolidCalculator::RefreshResults() {
  if (store.count == 0) {
    store.z.fill(0);
    store.a.fill(0);
    store.q.fill(0);
    entry.entry_text.clear();
    formula_text.clear();
    z_text.clear();
    a_text.clear();
    return;
  }
  formula_text = NextFormula();
  // Outside the number mode symbols and quantities alternate, and the flag tells NextFormula which
  // is due: Fe, Fe(70), Fe(70)Ni, Fe(70)Ni(30). The first symbol does not flip it, as the quantity
  // after it needs the parentheses.
  if (press_count != 1 && store.mode != kNumberOfElement) paren_toggle = paren_toggle == 0 ? 1 : 0;
  entry.entry_text.clear();
  ++press_count;
  double s = 0, sz = 0, sa = 0;
  for (int i = 0; i < store.count; ++i) {
    s += store.q[i];
    sz += store.z[i] * store.q[i];
    sa += store.a[i] * store.q[i];
  }
  z_text = ResultText(RoundToFiveDigits(sz / s));
  a_text = ResultText(sa / s);
}

void SolidCalculator::Reset() {
  store.count = 0;
  entry_active = 0;
  awaiting_set = 0;
  entry.ClearTyping();
  paren_toggle = 0;
  press_count = 0;
  // The selected mode is kept; with count at 0 this call empties the store and the texts.
  RefreshResults();
}

}  // namespace calculators
