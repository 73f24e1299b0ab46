#include "shell/platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "shell/platform/internal/context.h"
#include "shell/platform/internal/qt_image.h"
#include "shell/platform/surface.h"

namespace platform {

struct Application::Impl {
  QApplication app;
  Impl(int& argc, char** argv) : app(argc, argv) {
    // Programs end by posting the quit message, not by closing their last window.
    app.setQuitOnLastWindowClosed(false);
  }
};

Application::Application(int& argc, char** argv) : impl_(new Impl(argc, argv)) { internal::GetContext(); }

Application::~Application() { delete impl_; }

int Application::RunMessageLoop() {
  internal::Context& context = internal::GetContext();
  if (context.quit_posted) return context.exit_code;
  context.in_message_loop = true;
  const int exit_code = QApplication::exec();
  context.in_message_loop = false;
  return exit_code;
}

// Qt's exit also ends any loop started after it, so outside the message loop
// the quit is only noted for the loop to find.
void PostQuitMessage(int exit_code) {
  internal::Context& context = internal::GetContext();
  context.exit_code = exit_code;
  context.quit_posted = true;
  if (context.in_message_loop) QCoreApplication::exit(exit_code);
}

void ProcessPendingEvents() {
  internal::Context& context = internal::GetContext();
  const auto action = context.pump_actions.find(++context.pumps);
  if (action != context.pump_actions.end()) {
    const std::function<void()> run = std::move(action->second);
    context.pump_actions.erase(action);
    run();
  }
  QCoreApplication::processEvents();
}

void SetProgramIcon(const Surface& picture) {
  // Qt derives the disabled and selected states from the one picture.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(internal::QtImageOf(picture.View()).copy())));
}

}  // namespace platform
