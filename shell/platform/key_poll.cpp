#include "shell/platform/key_poll.h"

#include <time.h>

#include <algorithm>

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

namespace internal {

void SettleQuickPolls(Context& context) {
  context.polls += quick_polls.taken;
  quick_polls = {};
}

int FullPollEscape() {
  Context& context = GetContext();
  SettleQuickPolls(context);
  ++context.polls;
  if (!context.escape_at_poll.empty() && context.escape_at_poll.erase(context.polls) > 0)
    context.escape_pressed = true;
  auto action = context.poll_actions.extract(context.polls);
  const std::int64_t now = CoarseMilliseconds();
  const bool pump = context.last_pump_ms < 0 || now - context.last_pump_ms >= kRepaintIntervalMs;
  context.swallowing_input = true;
  if (action) action.mapped()();
  if (pump) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    context.last_pump_ms = CoarseMilliseconds();
  }
  context.swallowing_input = false;
  // A window asked to close: every poll until the run ends reads Escape.
  if (context.close_pending) context.escape_pressed = true;
  const int state = (context.escape_down ? 0x8000 : 0) | (context.escape_pressed ? 1 : 0);
  context.escape_pressed = false;

  // Twice as many quick polls each time the last ones took under a
  // millisecond, none after slower ones: a program that polls seldom still
  // repaints on time.
  constexpr int kMostQuickPolls = 255;
  context.quick_poll_budget = now - context.last_full_poll_ms < 1
                                  ? std::min(2 * context.quick_poll_budget + 1, kMostQuickPolls)
                                  : 0;
  context.last_full_poll_ms = now;
  if (state == 0) {
    long quick = context.quick_poll_budget;
    if (!context.escape_at_poll.empty()) quick = std::min(quick, *context.escape_at_poll.begin() - context.polls - 1);
    if (!context.poll_actions.empty()) quick = std::min(quick, context.poll_actions.begin()->first - context.polls - 1);
    quick_polls.left = static_cast<int>(std::max(0L, quick));
  }
  return state;
}

}  // namespace internal
}  // namespace platform
