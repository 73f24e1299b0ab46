#include "shell/platform/internal/context.h"
#include "shell/platform/internal/window_impl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform::internal {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

// A close request for a program window, sent to its widget or to the native
// window under it (as the window manager's close is).
bool IsFrameClose(QObject* watched, QEvent::Type type) {
  if (type != QEvent::Close) return false;
  if (dynamic_cast<FrameWidget*>(watched) != nullptr) return true;
  const auto* native = qobject_cast<QWindow*>(watched);
  if (native == nullptr) return false;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == native) return dynamic_cast<FrameWidget*>(top) != nullptr;
  return false;
}

// Watches the Escape key for the poll, and while a run holds the thread
// swallows every user input so the run behaves as if nothing were pumped.
class KeyboardWatch : public QObject {
 public:
  explicit KeyboardWatch(Context& context) : context_(context) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
        SettleQuickPolls(context_);
        context_.escape_down = type == QEvent::KeyPress;
        if (type == QEvent::KeyPress) context_.escape_pressed = true;
      }
    }
    // A window's close request reaches it: the window stops the run and closes after it.
    if (context_.swallowing_input && IsUserInput(type) && !IsFrameClose(watched, type)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  Context& context_;
};

}  // namespace

Context& GetContext() {
  static Context context;
  static KeyboardWatch* watch = nullptr;
  if (watch == nullptr && qApp != nullptr) {
    watch = new KeyboardWatch(context);
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
  }
  return context;
}

}  // namespace platform::internal
