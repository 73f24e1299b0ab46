#include "shell/platform/key_poll.h"

#include <time.h>

#include <QCoreApplication>

#include "shell/platform/internal/context.h"

namespace platform {
namespace {
// About one display frame: often enough to watch a run grow, rarely enough
// to cost the run nothing.
constexpr std::int64_t kRepaintIntervalMs = 16;

// A run polls at every collision, where the fine clock would cost more than
// the collision; the coarse one is fine enough for display rate.
std::int64_t CoarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}
}  // namespace

int PollEscape() {
  internal::Context& context = internal::GetContext();
  ++context.polls;
  if (!context.escape_at_poll.empty() && context.escape_at_poll.erase(context.polls) > 0)
    context.escape_pressed = true;
  const std::int64_t now = CoarseMilliseconds();
  if (context.last_pump_ms < 0 || now - context.last_pump_ms >= kRepaintIntervalMs) {
    context.swallowing_input = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    context.swallowing_input = false;
    context.last_pump_ms = CoarseMilliseconds();
  }
  const int state = (context.escape_down ? 0x8000 : 0) | (context.escape_pressed ? 1 : 0);
  context.escape_pressed = false;
  return state;
}

}  // namespace platform
