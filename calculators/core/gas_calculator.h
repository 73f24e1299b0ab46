// ZVAPOR's calculator: molecules built atom by atom ("Set(N)"), mixtures of
// them by concentration ("Set(%)"), the formula line and the mean atomic
// number and density (g/l) of the molecule or of the mixture so far. Both
// key rows share one entry text; every press is decided before it changes
// anything.
#pragma once

#include <array>
#include <string>

#include "calculators/core/entry_text.h"
#include "calculators/core/reaction.h"
#include "calculators/core/solid_calculator.h"

namespace calculators {

// Molar volume of a gas at 0 degrees C and 760 Torr, l/mol.
inline constexpr double kMolarVolume = 22.4;

struct GasMixture {
  std::array<double, kStoreCapacity> comp_z{};        // already rounded to five digits
  std::array<double, kStoreCapacity> comp_density{};  // g/l
  std::array<double, kStoreCapacity> conc{};          // percent as typed
  int component = 0;       // components completed
  int molecule_start = 0;  // first atom entry of the molecule being entered
  double z_bar = 0;
  double density = 0;
};

class GasCalculator {
 public:
  // Never refused but for a 21st atom or a formula line beyond 49 characters.
  Reaction PressElement(int z);
  // The atom-count row, enabled while an element's count may be set.
  Reaction PressDigit(int digit);
  Reaction PressPoint();
  Reaction PressSetAtoms();
  // The concentration row, enabled once the molecule is complete. Its first
  // key starts a fresh text: an atom count typed but never set is dropped.
  Reaction PressPercentDigit(int digit);
  Reaction PressPercentPoint();
  Reaction PressSetPercent();
  Reaction Clear();

  // Atom store over all molecules of the mixture.
  std::array<double, kStoreCapacity> z{};
  std::array<double, kStoreCapacity> a{};  // g/mol
  std::array<double, kStoreCapacity> q{};  // atoms of that element in its molecule
  int count = 0;
  GasMixture mixture;
  EntryText entry;
  int entry_active = 0;
  int percent_ready = 0;
  int percent_ready_hcn = 0;
  int percent_typing = 0;  // a concentration key was pressed since the last Set
  int mixing = 0;
  int press_count = 0;
  std::string formula_text;
  std::string z_text;  // mean atomic number, as shown
  std::string d_text;  // density, as shown

 private:
  bool ConcentrationKeysEnabled() const { return percent_ready == 1 || percent_ready_hcn == 1; }
  Reaction PressPercentKey(char key);
  std::string NextFormula() const;
  void StoreComponent();
  void RefreshResults();
  void Reset();
};

}  // namespace calculators
