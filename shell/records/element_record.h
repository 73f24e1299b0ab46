// Records of the element property and X-ray data files: a stream of records
// separated by ";", record n being the text after the n-th ";" of the file, in
// the form label "=" value ";".
#pragma once

#include <filesystem>
#include <istream>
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
  kFileMissing,   // the file could not be opened
  kNoRecord,      // no complete record n within the limits
  kValueTooLong,  // the value text has more than kNumberTextCapacity characters
};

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

// Opens `path` and reads record n as a number of at most kNumberTextCapacity
// characters, converted with atof semantics.
ElementValue ReadElementValue(const std::filesystem::path& path, int n,
                              int search_window = kDefaultSearchWindow);

}  // namespace mcshell
