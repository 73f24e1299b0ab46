// The interruption key of a synchronous run. While a run holds the thread the
// poll also lets the windows repaint at display rate, and swallows every other
// user input meanwhile, as if the event loop were not running.
#pragma once

namespace platform {

// Bit 0x8000 when Escape is down, bit 1 when it was pressed since the
// previous poll; 0 otherwise.
int PollEscape();

}  // namespace platform
