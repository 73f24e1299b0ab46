// ELEMXRAY's typed symbols: the names of up to three keys pressed in a row,
// judged when the second is Enter or the third has come. Key names are the
// classic ones ("F", "Enter", "Shift"), the same with or without Shift, so a
// symbol is typed in small letters and its case does not matter.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace xraytable {

// The most characters of a key name that are kept.
inline constexpr std::size_t kKeyNameCapacity = 9;

struct KeyEntryResult {
  enum class Kind {
    kCollecting,  // more keys are awaited
    kElement,     // the keys named the element z
    kWarning,     // a badly typed or unknown symbol
  };
  Kind kind = Kind::kCollecting;
  int z = 0;
};

inline constexpr std::string_view kWarningText = "Improper Atomic Symbol, or\nCapital Letter inputted!";
inline constexpr std::string_view kWarningCaption = "Warning";

class KeyEntry {
 public:
  // symbols[z - 1] is the symbol of z.
  explicit KeyEntry(std::span<const std::string_view> symbols) : symbols_(symbols) {}

  // One key press; the buffer is emptied after every judgement.
  KeyEntryResult Feed(std::string_view key_name);

 private:
  KeyEntryResult Judge() const;

  std::span<const std::string_view> symbols_;
  std::array<std::string, 3> keys_;
  int count_ = 0;
};

}  // namespace xraytable
