/*
 * Builds the quantity text one key at a time, deciding from the typing fields whether a key starts
 * the text, extends it or is refused.
 */
#include "calculators/core/entry_text.h"

#include "calculators/core/result_text.h"

namespace calculators {
namespace {

// The first character typed replaces the symbol; later ones are appended.
Reaction Type(EntryText& e, char c) {
  if (e.digit_count == 0) {
    e.entry_text = std::string(1, c);
  } else {
    if (e.entry_text.size() >= kEntryTextCapacity) return Reaction::kRefused;
    e.entry_text += c;
  }
  ++e.digit_count;
  return Reaction::kTyped;
}

}  // namespace

Reaction EntryText::TypeDigit(int digit) {
  if (digit == 0) {
    // Read before Type, which raises digit_count. The flag then refuses 1 to 9 until ClearTyping,
    // even after a point, so a half is typed as .5.
    const bool first = digit_count == 0;
    const Reaction r = Type(*this, '0');
    if (first) leading_zero = 1;
    return r;
  }
  if (leading_zero == 1) return Reaction::kRefused;
  return Type(*this, static_cast<char>('0' + digit));
}

Reaction EntryText::TypePoint() {
  if (point_entered == 1) return Reaction::kRefused;
  const Reaction r = Type(*this, '.');
  if (r == Reaction::kTyped) point_entered = 1;
  return r;
}

// An empty text parses to 0, so a Set with nothing typed is invalid too.
bool EntryText::HoldsValidQuantity() const { return entry_text != "." && QuantityValue(entry_text) > 0; }

void EntryText::ClearTyping() {
  digit_count = 0;
  leading_zero = 0;
  point_entered = 0;
}

}  // namespace calculators
