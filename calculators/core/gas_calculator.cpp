/*
 * Turns key presses into a formula line, a store of atoms and the means shown with them. An
 * element press appends an atom entry, Set(N) replaces its count, and Set(%) closes the molecule
 * and adds it to the mixture with a concentration. When accepted, these three go through
 * RefreshResults, which extends the formula by the entry text and works out the means again;
 * mixing tells it whether to average atoms or components.
 */
#include "calculators/core/gas_calculator.h"

#include "calculators/core/element_table.h"
#include "calculators/core/result_text.h"

namespace calculators {
namespace {

bool IsNobleGas(int z) { return z == 2 || z == 10 || z == 18 || z == 36 || z == 54 || z == 86; }
// Hydrogen, carbon and nitrogen may stand alone in a mixture without "Set(N)".
bool IsHcn(int z) { return z == 1 || z == 6 || z == 7; }

}  // namespace

Reaction GasCalculator::PressElement(int element_z) {
  if (element_z < 1 || element_z > kElementCount) return Reaction::kIgnored;
  if (count >= kStoreCapacity) return Reaction::kRefused;
  const ElementRow& element = ElementTable[element_z - 1];
  const std::string kept = entry.entry_text;
  const int kept_presses = press_count;
  entry.entry_text = std::string(element.symbol);
  ++press_count;
  // The symbol and the raised press_count are in place so that NextFormula yields the line as it
  // would become; when that is too long, both are put back and nothing has changed.
  if (NextFormula().size() > kFormulaCapacity) {
    entry.entry_text = kept;
    press_count = kept_presses;
    return Reaction::kRefused;
  }
  z[count] = element.z;
  a[count] = element.atomic_weight;
  q[count] = 1.0;
  ++count;
  // Tested before entry_active is raised, so it counts only when no element entry is open: from a
  // cleared state, C then O enables the concentration row, O then C does not.
  if (IsHcn(element_z) && entry_active == 0) percent_ready_hcn = 1;
  entry_active = 1;
  RefreshResults();
  if (IsNobleGas(element_z)) percent_ready = 1;
  return Reaction::kRefreshed;
}

Reaction GasCalculator::PressDigit(int digit) {
  if (entry_active != 1 || percent_ready != 0) return Reaction::kIgnored;
  return entry.TypeDigit(digit);
}

Reaction GasCalculator::PressPoint() {
  if (entry_active != 1 || percent_ready != 0) return Reaction::kIgnored;
  return entry.TypePoint();
}

Reaction GasCalculator::PressSetAtoms() {
  if (entry_active != 1 || percent_ready == 1) return Reaction::kRefused;
  // After "Set(%)" of a molecule whose element entry stayed open, a new
  // molecule has no atoms yet: there is nothing to set.
  if (mixture.molecule_start >= count) return Reaction::kRefused;
  if (!entry.HoldsValidQuantity()) {
    Reset();
    return Reaction::kRefusedAndCleared;
  }
  ++press_count;
  if (NextFormula().size() > kFormulaCapacity) {
    --press_count;
    return Reaction::kRefused;
  }
  // The count goes in before RefreshResults, which computes the means that StoreComponent then
  // keeps for this molecule.
  q[count - 1] = QuantityValue(entry.entry_text);
  RefreshResults();
  entry.ClearTyping();
  percent_typing = 0;
  StoreComponent();
  entry_active = 0;
  percent_ready = 1;
  return Reaction::kRefreshed;
}

Reaction GasCalculator::PressPercentDigit(int digit) { return PressPercentKey(static_cast<char>('0' + digit)); }
Reaction GasCalculator::PressPercentPoint() { return PressPercentKey('.'); }

Reaction GasCalculator::PressPercentKey(char key) {
  if (!ConcentrationKeysEnabled()) return Reaction::kIgnored;
  if (percent_typing == 0) {
    entry.ClearTyping();
    percent_typing = 1;
  }
  return key == '.' ? entry.TypePoint() : entry.TypeDigit(key - '0');
}

Reaction GasCalculator::PressSetPercent() {
  if (!ConcentrationKeysEnabled() || mixture.component >= kStoreCapacity) return Reaction::kRefused;
  // Only a typed concentration counts; an atom count left in the text does not.
  if (percent_typing == 0 || !entry.HoldsValidQuantity()) {
    Reset();
    return Reaction::kRefusedAndCleared;
  }
  // Raised before NextFormula so that the length check includes the parentheses, and lowered again
  // on refusal.
  mixing = 1;
  ++press_count;
  if (NextFormula().size() > kFormulaCapacity) {
    --press_count;
    mixing = 0;
    return Reaction::kRefused;
  }
  // The component is the molecule last shown, whether or not "Set(N)" came.
  StoreComponent();
  // The molecule's own means are stored first because RefreshResults overwrites z_bar and density
  // with those of the mixture. component is raised only after that, as the sum there runs up to
  // and including this entry.
  mixture.conc[mixture.component] = QuantityValue(entry.entry_text);
  mixture.molecule_start = count;
  RefreshResults();
  entry.ClearTyping();
  percent_typing = 0;
  ++mixture.component;
  mixing = 0;
  percent_ready = 0;
  percent_ready_hcn = 0;
  return Reaction::kRefreshed;
}

Reaction GasCalculator::Clear() {
  Reset();
  return Reaction::kRefreshed;
}

std::string GasCalculator::NextFormula() const {
  if (press_count == 1) return entry.entry_text;
  if (mixing == 1) return formula_text + "(" + entry.entry_text + ")";
  return formula_text + entry.entry_text;
}

void GasCalculator::StoreComponent() {
  if (mixture.component >= kStoreCapacity) return;
  mixture.comp_z[mixture.component] = mixture.z_bar;
  mixture.comp_density[mixture.component] = mixture.density;
}

void GasCalculator::RefreshResults() {
  if (count == 0) {
    z.fill(0);
    a.fill(0);
    q.fill(0);
    mixture.comp_z.fill(0);
    mixture.comp_density.fill(0);
    mixture.conc.fill(0);
    entry.entry_text.clear();
    formula_text.clear();
    z_text.clear();
    d_text.clear();
    return;
  }
  formula_text = NextFormula();
  entry.entry_text.clear();
  // press_count is 1 only while the first element after a Reset is taken in; from here on
  // NextFormula appends.
  ++press_count;
  if (mixing == 0) {
    // For H2O, 2 atoms of Z 1 and 1 of Z 8 give 10 / 3, rounded to 3.3333. The molecule has at
    // least one entry here and its counts are above 0, so s is not 0.
    double s = 0, sz = 0, sa = 0;
    for (int i = mixture.molecule_start; i < count; ++i) {
      s += q[i];
      sz += z[i] * q[i];
      sa += a[i] * q[i];
    }
    mixture.z_bar = RoundToFiveDigits(sz / s);
    mixture.density = sa / kMolarVolume;
  } else {
    // Dividing by the sum of the concentrations so far means they need not reach 100: Ne at 20 and
    // Ar at 80 give (200 + 1440) / 100 = 16.4, as 1 and 4 would.
    double c = 0, cz = 0, cd = 0;
    for (int j = 0; j <= mixture.component; ++j) {
      c += mixture.conc[j];
      cz += mixture.comp_z[j] * mixture.conc[j];
      cd += mixture.comp_density[j] * mixture.conc[j];
    }
    mixture.z_bar = RoundToFiveDigits(cz / c);
    mixture.density = cd / c;
  }
  z_text = ResultText(mixture.z_bar);
  d_text = ResultText(mixture.density);
}

void GasCalculator::Reset() {
  count = 0;
  mixture.molecule_start = 0;
  mixture.component = 0;
  entry_active = 0;
  percent_ready = 0;
  percent_ready_hcn = 0;
  percent_typing = 0;
  entry.ClearTyping();
  mixing = 0;
  press_count = 0;
  RefreshResults();
}

}  // namespace calculators
