// The bulk elements the engines' tests and benchmarks run on, as a dialog
// takes them: the texts of the atomic number, atomic weight and density.
#pragma once

namespace simcore::testing {

struct BulkElement {
  const char *z, *w, *rho;
};

inline constexpr BulkElement kCarbon{"6", "12.011", "2.25"};
inline constexpr BulkElement kAluminium{"13", "26.9815", "2.69"};
inline constexpr BulkElement kCopper{"29", "63.546", "8.96"};
inline constexpr BulkElement kSilver{"47", "107.868", "10.5"};
inline constexpr BulkElement kGold{"79", "196.967", "19.3"};

// Enters the element into a store's material fields (z_text, w_text, rho_text).
template <class Fields>
void SetElement(Fields& fields, const BulkElement& element) {
  fields.z_text.Reset(element.z);
  fields.w_text.Reset(element.w);
  fields.rho_text.Reset(element.rho);
}

}  // namespace simcore::testing
