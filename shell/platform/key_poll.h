// The interruption key of a synchronous run. While a run holds the thread the
// poll also lets the windows repaint at display rate, and swallows every other
// user input meanwhile, as if the event loop were not running.
#pragma once

namespace platform {

namespace internal {
// A run polls at every collision. Between two visits to the event loop only
// an Escape key event or an injected press can change the answer, so a full
// poll that found nothing lets the next few polls answer 0 at once, as many
// as come within well under a display frame; a key event or an injection
// ends that at once.
struct QuickPolls {
  int left = 0;    // polls that may still answer 0 at once
  long taken = 0;  // polls answered so, not yet in the poll count
};
inline QuickPolls quick_polls;
int FullPollEscape();
}  // namespace internal

// Bit 0x8000 when Escape is down, bit 1 when it was pressed since the
// previous poll; 0 otherwise.
inline int PollEscape() {
  internal::QuickPolls& quick = internal::quick_polls;
  if (quick.left > 0) {
    --quick.left;
    ++quick.taken;
    return 0;
  }
  return internal::FullPollEscape();
}

}  // namespace platform
