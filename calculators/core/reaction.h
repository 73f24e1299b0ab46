// What a calculator key did, for the window to show.
#pragma once

namespace calculators {

enum class Reaction {
  kIgnored,            // a key of a row that is not enabled: nothing happens
  kTyped,              // the quantity text took the key; nothing to redraw
  kRefreshed,          // the formula and the results changed: redraw them
  kRefused,            // "Wrong Procedure!"; nothing changed
  kRefusedAndCleared,  // "Wrong Procedure!", then the cleared results are drawn
};

inline constexpr const char* kWrongProcedureText = "Wrong Procedure!";
inline constexpr const char* kWrongProcedureCaption = "Warning";

}  // namespace calculators
