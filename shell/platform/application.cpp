#include "shell/platform/application.h"

#include <QApplication>

#include "shell/platform/internal/context.h"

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

int Application::RunMessageLoop() { return QApplication::exec(); }

void PostQuitMessage(int exit_code) {
  internal::GetContext().exit_code = exit_code;
  QCoreApplication::exit(exit_code);
}

void ProcessPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace platform
