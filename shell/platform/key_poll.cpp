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
  if (!context.last_pump.isValid() || context.last_pump.elapsed() >= kRepaintIntervalMs) {
    context.swallowing_input = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    context.swallowing_input = false;
    context.last_pump.start();
  }
  const int state = (context.escape_down ? 0x8000 : 0) | (context.escape_pressed ? 1 : 0);
  context.escape_pressed = false;
  return state;
}

}  // namespace platform
