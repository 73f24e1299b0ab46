// Records of the element and X-ray data files: the value text of record n
// is the text between an "=" and the next ";" after the n-th ";", within its
// windows, and a number is used only inside its quantity's range.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "physics/text_number.h"
#include "shell/records/element_record.h"

namespace {

constexpr mcshell::ValueRange kRanges[] = {mcshell::kAtomicWeightRange, mcshell::kDensityRange,
                                           mcshell::kEnergyRange};

}  // namespace

// The first byte is n (0 to 255), the second the search window (1 to 64), the
// rest the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int n = data[0];
  const int window = data[1] % 64 + 1;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

  std::istringstream file(text);
  const std::optional<std::string> value = mcshell::ReadElementRecord(file, n, window);
  if (value) {
    FUZZ_CHECK(n >= 1);
    FUZZ_CHECK(value->size() < static_cast<std::size_t>(window));
    FUZZ_CHECK(value->find(';') == std::string::npos);
    // It stands in the file between an "=" and a ";" after the n-th ";",
    // which lies within the scan limit.
    std::size_t semicolon = std::string::npos;
    for (int i = 0; i < n; ++i) semicolon = text.find(';', semicolon + 1);
    FUZZ_CHECK(semicolon != std::string::npos && semicolon < static_cast<std::size_t>(mcshell::kSemicolonScanLimit));
    FUZZ_CHECK(text.find("=" + *value + ";", semicolon + 1) != std::string::npos);
  }
  for (const mcshell::ValueRange& range : kRanges) {
    std::istringstream again(text);
    const mcshell::ElementValue number = mcshell::ElementValueOf(again, n, range, window);
    if (number.status == mcshell::LookupStatus::kFound) {
      FUZZ_CHECK(value.has_value() && number.text == *value);
      FUZZ_CHECK(number.text.size() <= mcshell::kNumberTextCapacity);
      FUZZ_CHECK(range.Contains(number.value));
      FUZZ_CHECK(number.value == mcphysics::Atof(number.text));
    } else {
      FUZZ_CHECK(number.value == 0 && number.text.empty());
      FUZZ_CHECK(number.status != mcshell::LookupStatus::kNoRecord || !value.has_value());
    }
  }
  return 0;
}
