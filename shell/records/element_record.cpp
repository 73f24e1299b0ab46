/*
 * Looks up a numbered record in a stream and turns its value into a checked number.
 * ReadElementValue opens the file for ElementValueOf, which gets the text from ReadElementRecord
 * and then checks length and range; the first check to fail decides the status.
 */
#include "shell/records/element_record.h"

#include <fstream>

#include "physics/text_number.h"

namespace mcshell {

std::optional<std::string> ReadElementRecord(std::istream& file, int n, int search_window) {
  if (n < 1) return std::nullopt;
  // An earlier lookup that ran into the end leaves the fail bit set, and seekg would then not
  // move.
  file.clear();
  file.seekg(0);
  int semicolons = 0;
  // For "a;H=1.008;" and n = 1 this stops just after the first ";", and the value read below is
  // "1.008".
  for (int read = 0; read < kSemicolonScanLimit && semicolons < n; ++read) {
    const int c = file.get();
    if (c == std::istream::traits_type::eof()) return std::nullopt;
    if (c == ';') ++semicolons;
  }
  if (semicolons < n) return std::nullopt;

  // The characters consumed while looking for the closing ";" do not count
  // against the window of the "=" search, which resumes after them.
  for (int i = 0; i < search_window; ++i) {
    int c = file.get();
    if (c == std::istream::traits_type::eof()) return std::nullopt;
    if (c != '=') continue;
    std::string value;
    for (int j = 0; j < search_window; ++j) {
      c = file.get();
      if (c == std::istream::traits_type::eof()) return std::nullopt;
      if (c == ';') return value;
      value.push_back(static_cast<char>(c));
    }
  }
  return std::nullopt;
}

ElementValue ElementValueOf(std::istream& file, int n, const ValueRange& range, int search_window) {
  std::optional<std::string> text = ReadElementRecord(file, n, search_window);
  if (!text) return {LookupStatus::kNoRecord, 0, {}};
  if (text->size() > kNumberTextCapacity) return {LookupStatus::kValueTooLong, 0, {}};
  const double value = mcphysics::Atof(*text);
  // Contains is false for a NaN too, since its comparisons fail.
  if (!range.Contains(value)) return {LookupStatus::kValueUnusable, 0, {}};
  return {LookupStatus::kFound, value, std::move(*text)};
}

ElementValue ReadElementValue(const std::filesystem::path& path, int n, const ValueRange& range,
                              int search_window) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return {LookupStatus::kFileMissing, 0, {}};
  return ElementValueOf(file, n, range, search_window);
}

}  // namespace mcshell
