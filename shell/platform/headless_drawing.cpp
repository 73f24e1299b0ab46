#include "shell/platform/headless_drawing.h"

#include <QGuiApplication>
#include <memory>

namespace platform {

struct HeadlessDrawing::Impl {
  // The platform argument outranks QT_QPA_PLATFORM, so that a setting meant
  // for the windowed programs cannot ask for a display here.
  char name[8] = "mcsuite";
  char platform_option[10] = "-platform";
  char platform_name[10] = "offscreen";
  char* argv[4] = {name, platform_option, platform_name, nullptr};
  int argc = 3;
  std::unique_ptr<QGuiApplication> app;

  Impl() {
    // Starting the offscreen platform outside a desktop session warns about
    // the session's runtime directory, which drawing never uses; a batch
    // tool's output stays free of that.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
  }
};

HeadlessDrawing::HeadlessDrawing() {
  if (QCoreApplication::instance() == nullptr) impl_ = new Impl;
}

HeadlessDrawing::~HeadlessDrawing() { delete impl_; }

}  // namespace platform
