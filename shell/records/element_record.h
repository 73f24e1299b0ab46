// Records of the element property and X-ray data files: a stream of records
// separated by ";", record n being the text after the n-th ";" of the file, in
// the form label "=" value ";".
#pragma once

#include <filesystem>
#include <istream>
#include <limits>
#include <optional>
#include <string>

namespace mcshell {

// The n-th ";" must lie within this many characters of the file's start.
inline constexpr int kSemicolonScanLimit = 3000;
// The usual search window: the "=" within 20 characters after the n-th ";",
// the closing ";" within 20 characters after the "=".
inline constexpr int kDefaultSearchWindow = 20;
// The most characters a numeric value text may have: the readers copy it into
// a 10-byte buffer.
inline constexpr std::size_t kNumberTextCapacity = 9;

// The value text of record n (the characters between its "=" and ";"), read
// from the start of `file`: the n-th ";" within the first kSemicolonScanLimit
// characters, then an "=" within the next `search_window` characters, then a
// ";" within `search_window` characters after it. When no ";" follows an "="
// in time, the search for an "=" goes on with what is left of its window.
// The text is therefore at most search_window - 1 characters long.
// Returns nullopt when the file holds no complete record n within these
// limits (also for n < 1 or a file that ends first).
std::optional<std::string> ReadElementRecord(std::istream& file, int n,
                                             int search_window = kDefaultSearchWindow);

enum class LookupStatus {
  kFound,
  kFileMissing,    // the file could not be opened
  kNoRecord,       // no complete record n within the limits
  kValueTooLong,   // the value text has more than kNumberTextCapacity characters
  kValueUnusable,  // the value is outside the range of its quantity
};

// The values a quantity can take. Every range is finite, so an overflowing
// text such as "1e999" is outside all of them.
struct ValueRange {
  double low;
  double high;
  bool low_included;
  bool high_included;
  bool Contains(double v) const {
    return (low_included ? v >= low : v > low) && (high_included ? v <= high : v < high);
  }
};

// Atomic weight in g/mol and density in g/cm3, as the parameters dialogs
// accept them.
inline constexpr ValueRange kAtomicWeightRange{1, 260, true, true};
inline constexpr ValueRange kDensityRange{0, 23, false, false};
// X-ray line and edge energies in keV; 0 stands for a line or edge the
// element does not have.
inline constexpr ValueRange kEnergyRange{0, std::numeric_limits<double>::max(), true, true};

// A numeric value of an element file. `value` (atof of `text`) and `text`
// are set only when status is kFound; on every other status value is 0 and
// text empty, so that no caller takes a damaged file's bytes for a number.
// The window layer keeps its fallback for every status but kFound and warns
// for kFileMissing.
struct ElementValue {
  LookupStatus status = LookupStatus::kNoRecord;
  double value = 0;
  std::string text;
};

// Record n of `file` as a number of at most kNumberTextCapacity characters,
// converted with atof semantics; a number outside `range` is kValueUnusable.
ElementValue ElementValueOf(std::istream& file, int n, const ValueRange& range,
                            int search_window = kDefaultSearchWindow);

// The same read from the file at `path`; kFileMissing when it cannot be opened.
ElementValue ReadElementValue(const std::filesystem::path& path, int n, const ValueRange& range,
                              int search_window = kDefaultSearchWindow);

}  // namespace mcshell
