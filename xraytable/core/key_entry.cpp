#include "xraytable/core/key_entry.h"

#include <cctype>

namespace xraytable {
namespace {

bool IsEnter(const std::string& name) { return name.starts_with("En"); }

// A name of more than one character, known by its second one: this catches
// Shift (and with it a capital letter), Enter, Space, Tab, Esc, Ctrl, the
// locks and the function keys.
bool IsLongName(const std::string& name) {
  if (name.size() < 2) return false;
  const char c = name[1];
  return std::string_view("poienhtasucr").find(c) != std::string_view::npos || (c >= '1' && c <= '9');
}

// No symbol starts with J or Q.
bool CanStartSymbol(char c) { return c >= 'A' && c <= 'Z' && c != 'J' && c != 'Q'; }

// The second letters of the two-letter symbols.
bool CanEndSymbol(char c) {
  return (c >= 'A' && c <= 'I') || std::string_view("LMNORSTUY").find(c) != std::string_view::npos;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

KeyEntryResult KeyEntry::Feed(std::string_view key_name) {
  keys_[count_] = std::string(key_name.substr(0, kKeyNameCapacity));
  ++count_;
  if (!(count_ == 2 && IsEnter(keys_[1])) && count_ < 3) return {};
  const KeyEntryResult result = Judge();
  keys_ = {};
  count_ = 0;
  return result;
}

KeyEntryResult KeyEntry::Judge() const {
  const KeyEntryResult warning{KeyEntryResult::Kind::kWarning, 0};
  const std::string& first = keys_[0];
  if (first.empty() || !CanStartSymbol(first[0]) || IsLongName(first)) return warning;
  std::string symbol(1, first[0]);
  if (count_ == 3) {
    const std::string& second = keys_[1];
    if (second.empty() || !CanEndSymbol(second[0]) || IsLongName(second) || !IsEnter(keys_[2])) return warning;
    symbol += second[0];
  }
  for (std::size_t i = 0; i < symbols_.size(); ++i)
    if (SameLetters(symbols_[i], symbol)) return {KeyEntryResult::Kind::kElement, static_cast<int>(i) + 1};
  return warning;
}

}  // namespace xraytable
