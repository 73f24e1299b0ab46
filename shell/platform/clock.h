// The clock: milliseconds since the program started, the local time of day
// to the hundredth of a second, and short waits.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started; wraps after 49 days.
std::uint32_t GetCurrentTime();

struct TimeOfDay {
  int hour = 0;        // 0..23
  int minute = 0;      // 0..59
  int second = 0;      // 0..59
  int hundredths = 0;  // 0..99
};
TimeOfDay GetTimeOfDay();

// Holds the thread for `milliseconds`: no event is handled meanwhile.
void WaitMilliseconds(int milliseconds);

}  // namespace platform
