// An edit field of a parameters dialog bound to the fixed-capacity text that
// stores it. The edit takes at most what the text holds and a change is read
// as far as the text holds it, so that the value checked is the value stored.
#pragma once

#include <string>
#include <string_view>

#include "shell/platform/dialog.h"

namespace shell {

template <class Text>
void LimitToText(platform::Dialog& dialog, int id) {
  dialog.LimitText(id, static_cast<int>(Text::kCapacity));
}

// Reads field `id`; when `accepted` refuses the text, `text` is left as it
// is and the result is false (the caller rejects the value). Otherwise the
// text is stored and `number` converted from it by `convert`.
template <class Text, class Number, class Check, class Convert>
bool BindField(platform::Dialog& dialog, int id, Text& text, Number& number, Check accepted, Convert convert) {
  const std::string typed = dialog.GetItemText(id, static_cast<int>(Text::kCapacity));
  if (!accepted(std::string_view(typed))) return false;
  text.Set(typed);
  number = static_cast<Number>(convert(text.View()));
  return true;
}

}  // namespace shell
