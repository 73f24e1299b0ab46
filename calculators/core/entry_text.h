// The text of the key being entered: an element's symbol after its press,
// then the quantity typed on the number keys. The typing state survives an
// element press; only a Set or a reset clears it.
#pragma once

#include <cstddef>
#include <string>

#include "calculators/core/reaction.h"

namespace calculators {

// The text holds at most this many characters; a key beyond them is refused.
inline constexpr std::size_t kEntryTextCapacity = 9;

struct EntryText {
  std::string entry_text;
  int digit_count = 0;
  int leading_zero = 0;
  int point_entered = 0;

  // "0" starts or continues the text; "1".."9" after a leading "0" and a
  // second "." are refused.
  Reaction TypeDigit(int digit);
  Reaction TypePoint();
  // The quantity as typed: false for "." and for a value of 0 or less.
  bool HoldsValidQuantity() const;
  void ClearTyping();
};

}  // namespace calculators
