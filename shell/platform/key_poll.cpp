#include "shell/platform/key_poll.h"

#include <QCoreApplication>

#include "shell/platform/internal/context.h"

namespace platform {
namespace {
// About one display frame: often enough to watch a run grow, rarely enough
// to cost the run nothing.
constexpr qint64 kRepaintIntervalMs = 16;
}  // namespace

int PollEscape() {
  internal::Context& context = internal::GetContext();
  ++context.polls;
  if (context.escape_at_poll.erase(context.polls) > 0) context.escape_pressed = true;
  auto action = context.poll_actions.extract(context.polls);
  const bool pump = !context.last_pump.isValid() || context.last_pump.elapsed() >= kRepaintIntervalMs;
  context.swallowing_input = true;
  if (action) action.mapped()();
  if (pump) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    context.last_pump.start();
  }
  context.swallowing_input = false;
  // A window asked to close: every poll until the run ends reads Escape.
  if (context.close_pending) context.escape_pressed = true;
  const int state = (context.escape_down ? 0x8000 : 0) | (context.escape_pressed ? 1 : 0);
  context.escape_pressed = false;
  return state;
}

}  // namespace platform
