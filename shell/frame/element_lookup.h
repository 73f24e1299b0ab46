// The simulators' lookup of an element constant by atomic number in an
// element property file, with the warning for a missing file, and of the
// weight and density an atomic number field fills in.
#pragma once

#include <string_view>

#include "physics/number_text.h"
#include "physics/text_number.h"
#include "shell/records/element_record.h"

namespace platform {
class Window;
}

namespace shell {

struct ElementFile {
  std::string_view name;             // opened by bare name, "aw_data"
  std::string_view missing_warning;  // shown ("WARNING") when it cannot be opened
};

// Record n of `file` as a number. `file_missing` is cleared, and set when the
// file cannot be opened: then the warning is shown over `owner` and the
// fallback text's value is returned, so that the field keeps its value. A
// file without a usable record n (none within the limits, a value text too
// long, or a value outside `range`, the values the field accepts) also gives
// the fallback's value.
double LookupElementValue(const platform::Window* owner, const ElementFile& file, int n,
                          const mcshell::ValueRange& range, std::string_view fallback, bool& file_missing);

// The files a simulator looks an element's weight and density up in.
struct ElementFiles {
  ElementFile weight;   // "aw_data"
  ElementFile density;  // "aro_data"
};

// The atomic weight and then the density of element `z` from `files`, each
// written into its text with 8 significant digits, fewer when the text holds
// fewer characters, and into its number converted from that text, so that
// the number is the one the text shows. A missing file stops the lookup
// there (what is not yet looked up stays as it was) and gives false.
template <class Text>
bool LookUpWeightAndDensity(const platform::Window* owner, const ElementFiles& files, int z, Text& w_text, double& w,
                            Text& rho_text, double& rho, bool& file_missing) {
  const double weight =
      LookupElementValue(owner, files.weight, z, mcshell::kAtomicWeightRange, w_text.View(), file_missing);
  if (file_missing) return false;
  w_text.Set(mcphysics::GcvtTextWithin(weight, 8, Text::kCapacity));
  w = mcphysics::Atof(w_text.View());
  const double density =
      LookupElementValue(owner, files.density, z, mcshell::kDensityRange, rho_text.View(), file_missing);
  if (file_missing) return false;
  rho_text.Set(mcphysics::GcvtTextWithin(density, 8, Text::kCapacity));
  rho = mcphysics::Atof(rho_text.View());
  return true;
}

}  // namespace shell
