// The simulators' lookup of an element constant by atomic number in an
// element property file, with the warning for a missing file.
#pragma once

#include <string_view>

#include "shell/records/element_record.h"

namespace platform {
class Window;
}

namespace shell {

struct ElementFile {
  std::string_view name;             // opened by bare name, "aw_data"
  std::string_view missing_warning;  // shown ("WARNING") when it cannot be opened
  mcshell::ValueRange range;         // the values the field accepts
};

// Record n of `file` as a number. `file_missing` is cleared, and set when the
// file cannot be opened: then the warning is shown over `owner` and the
// fallback text's value is returned, so that the field keeps its value. A
// file without a usable record n (none within the limits, a value text too
// long, or a value outside the file's range) also gives the fallback's value.
double LookupElementValue(const platform::Window* owner, const ElementFile& file, int n,
                          std::string_view fallback, bool& file_missing);

}  // namespace shell
