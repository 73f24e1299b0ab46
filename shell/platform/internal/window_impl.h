// Inside the platform layer only: the Qt side of a window.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "shell/platform/surface.h"
#include "shell/platform/window.h"

class QAction;
class QMenuBar;

namespace platform {

// The client area: shows the window's Surface and reports input.
class ClientWidget : public QWidget {
 public:
  ClientWidget(Window::Impl& impl, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window::Impl& impl_;
};

// A top-level window's frame: menu bar above the client area.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(Window::Impl& impl);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  Window::Impl& impl_;
};

// A button whose picture the window procedure draws.
class OwnerDrawnButton : public QAbstractButton {
 public:
  OwnerDrawnButton(Window::Impl& impl, int id, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Window::Impl& impl_;
  int id_;
};

struct Window::Impl {
  Window* window = nullptr;
  WindowHandler& handler;
  Window* parent;
  std::string class_name;
  Colour background;
  QPointer<QWidget> outer;          // the frame of a top-level window, or the client of a child
  QPointer<ClientWidget> client;
  QPointer<QMenuBar> menu_bar;
  std::map<int, QAction*> actions;
  std::map<int, QPointer<QAbstractButton>> buttons;
  std::map<int, QPointer<QLabel>> statics;
  Surface surface;
  bool invalid = false;
  bool erase = false;
  bool destroyed = false;
  // A close requested while a command ran its run loop; it is carried out
  // once the outermost command returns.
  bool close_pending = false;
  int commands_running = 0;
  // What drawing contexts changed since the client was last asked to repaint
  // it; the request is made once, from the event loop, for all of it. A few
  // rectangles rather than one around them all: a run changes its plot and
  // its progress text, far apart, and the window repaints just those.
  static constexpr std::size_t kDamageRects = 4;
  std::vector<Rect> damage;
  bool repaint_requested = false;

  Impl(WindowHandler& h, Window* p, const WindowDescription& d)
      : handler(h), parent(p), class_name(d.class_name), background(d.background), surface(1, 1, d.background) {}
  // Runs the window procedure's paint when the client area is invalid.
  void PaintIfInvalid();
  // Schedules the repaint of what a drawing context changed.
  void RepaintLater(const Rect& changed);
  // Adds `changed` to the damage: merged with every rectangle it overlaps or
  // touches, or, when there are already kDamageRects, with the one that
  // grows least.
  void AddDamage(Rect changed);
  // The top-level window this one belongs to.
  Window& TopLevel();

  // Sends a command to the handler, then carries out a close the run swallowed.
  void Command(int id, int notification);
};

}  // namespace platform
