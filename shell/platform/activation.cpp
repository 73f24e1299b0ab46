#include "shell/platform/internal/activation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <optional>

// Xlib after Qt: its macros (None, Bool, Status, ...) would spoil Qt's headers.
#include <X11/Xlib.h>

namespace platform::internal {
namespace {

// Where the X server has the window's top-left corner, when it runs on one:
// Qt learns of a window manager's moves later, and sometimes not at once.
std::optional<QPoint> ServerOrigin(const QWidget& widget) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || widget.windowHandle() == nullptr) return std::nullopt;
  Display* display = x11->display();
  ::Window child = 0;
  int x = 0, y = 0;
  if (!XTranslateCoordinates(display, static_cast<::Window>(widget.winId()), DefaultRootWindow(display), 0, 0, &x,
                             &y, &child))
    return std::nullopt;
  return QPoint(x, y);
}

}  // namespace

bool WaitUntilActiveAndFramed(const QWidget* widget, int timeout_ms) {
  if (widget == nullptr) return false;
  QElapsedTimer clock;
  clock.start();
  auto wait_while = [&](auto condition) {
    while (condition() && clock.elapsed() <= timeout_ms) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
  };
  wait_while([widget] { return !widget->isActiveWindow(); });
  // Settled once Qt has the place the server has and the size of the frame
  // a window manager put round it (without one it never has a frame: a short
  // wait), and the frame has kept its place and size for a while.
  wait_while([widget] {
    const std::optional<QPoint> origin = ServerOrigin(*widget);
    return origin && *origin != widget->mapToGlobal(QPoint(0, 0));
  });
  QElapsedTimer unframed;
  unframed.start();
  wait_while([&] { return widget->frameGeometry() == widget->geometry() && unframed.elapsed() < 1000; });
  QRect frame = widget->frameGeometry();
  QElapsedTimer unchanged;
  unchanged.start();
  wait_while([&] {
    if (widget->frameGeometry() != frame) {
      frame = widget->frameGeometry();
      unchanged.restart();
    }
    return unchanged.elapsed() < 150;
  });
  return widget->isActiveWindow();
}

}  // namespace platform::internal
