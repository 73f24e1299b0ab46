/*
 * Implements windows as Qt widgets around a retained surface and turns Qt events into handler
 * calls. A drawing context changes the surface; its release adds the changed rectangle to a short
 * damage list, and one queued call passes that list to Qt, whose paint event copies just those
 * parts to the screen. An invalidated window is first erased and painted by its handler. Menu
 * items, buttons and sent commands all pass through Impl::Command, which also carries out a close
 * that was put off. Destroy only notifies and hides; the widgets live until the Window destructor.
 */
#include "shell/platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <cstdint>
#include <QVBoxLayout>

#include "shell/platform/internal/context.h"
#include "shell/platform/internal/keys.h"
#include "shell/platform/internal/native.h"
#include "shell/platform/internal/qt_image.h"
#include "shell/platform/internal/window_impl.h"

namespace platform {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The casts drop the fraction, so 20.7 becomes 20.
Point PointOf(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

// Buttons other than the right one, the middle one included, count as left.
MouseButton ButtonOf(const QMouseEvent* event) {
  return event->button() == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft;
}

// Builds one menu level and calls itself for each popup. Commands from all levels land in the one
// `actions` map, so a nested item is enabled or checked by id just like a top one.
void AddMenuItems(Window::Impl& impl, QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Kind::kSeparator:
        menu->addSeparator();
        break;
      case MenuItem::Kind::kPopup:
        AddMenuItems(impl, menu->addMenu(ToQt(item.text)), item.items);
        break;
      case MenuItem::Kind::kCommand: {
        QAction* action = menu->addAction(ToQt(item.text));
        action->setEnabled(!item.grayed);
        // Must come before setChecked, which Qt ignores on an action that is not checkable.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        const int id = item.id;
        Window::Impl* p = &impl;
        // Qt has already flipped a checkable action when this runs, so flipping it again restores
        // the mark. A checked item that is clicked goes to unchecked and back to checked before
        // the handler sees the command.
        QObject::connect(action, &QAction::triggered, action, [p, action, id] {
          // Only the program checks and clears its items.
          if (action->isCheckable()) action->setChecked(!action->isChecked());
          p->Command(id, kMenuOrClicked);
        });
        QObject::connect(action, &QAction::hovered, action, [p, id] { p->handler.OnMenuSelect(*p->window, id); });
        impl.actions[id] = action;
        break;
      }
    }
  }
}

}  // namespace

// Mouse tracking delivers moves with no button held, and strong focus lets the client area receive
// keys. The opaque attribute stops Qt from erasing first, because paintEvent covers the changed
// region from the surface.
ClientWidget::ClientWidget(Window::Impl& impl, QWidget* parent) : QWidget(parent), impl_(impl) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  // Runs first so that the image taken below holds what the handler has just painted.
  impl_.PaintIfInvalid();
  QPainter painter(this);
  const QImage image = internal::QtImageOf(impl_.surface.View());
  for (const QRect& changed : event->region()) painter.drawImage(changed.topLeft(), image, changed);
}

void ClientWidget::resizeEvent(QResizeEvent*) {
  // The surface takes its new size before OnSize, so the handler can already draw at that size.
  impl_.surface.Resize(width(), height());
  // Every window redraws whole on a change of size.
  impl_.invalid = true;
  impl_.erase = true;
  impl_.handler.OnSize(*impl_.window, {width(), height()}, window()->isMinimized());
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  impl_.handler.OnMouseDown(*impl_.window, PointOf(event->position()), ButtonOf(event));
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
  impl_.handler.OnMouseMove(*impl_.window, PointOf(event->position()));
  // The move itself goes to this window's handler, but the cursor notification goes to the
  // top-level one, so a child window's moves reach it too.
  Window& top = impl_.TopLevel();
  top.Handler().OnSetCursor(top);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  impl_.handler.OnMouseUp(*impl_.window, PointOf(event->position()), ButtonOf(event));
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
  const internal::KeyInfo key = internal::KeyOf(event->key());
  // Keys without a virtual key code are dropped here.
  if (key.virtual_key != 0) impl_.handler.OnKeyDown(*impl_.window, key.virtual_key, key.name);
}

FrameWidget::FrameWidget(Window::Impl& impl) : impl_(impl) {}

// Qt's own close is always refused, because closing must go through Window::Close, where the
// handler can say no. While input is swallowed the request is only recorded, in the window for
// Command to act on and in the context for the run to notice.
void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  internal::Context& context = internal::GetContext();
  if (context.swallowing_input) {
    // Inside a run's poll: the run stops as at Escape, and the window closes after it.
    impl_.close_pending = true;
    context.close_pending = true;
    return;
  }
  impl_.window->Close();
}

void FrameWidget::moveEvent(QMoveEvent*) {
  // A move can arrive before the constructor has made the client widget.
  if (impl_.client) {
    const QPoint origin = impl_.client->mapToGlobal(QPoint(0, 0));
    impl_.handler.OnMove(*impl_.window, {origin.x(), origin.y()});
  }
}

OwnerDrawnButton::OwnerDrawnButton(Window::Impl& impl, int id, QWidget* parent)
    : QAbstractButton(parent), impl_(impl), id_(id) {
  setMouseTracking(true);
  // Leaves the keyboard focus with the client area.
  setFocusPolicy(Qt::NoFocus);
}

void OwnerDrawnButton::paintEvent(QPaintEvent*) {
  // A new picture is made for each paint and lives only until this method returns, so a handler
  // must not keep the reference it gets in DrawItem.
  Surface picture(width(), height());
  impl_.handler.OnDrawItem(*impl_.window, {id_, isDown(), !isEnabled(), picture});
  QPainter painter(this);
  painter.drawImage(0, 0, internal::QtImageOf(picture.View()));
}

// A disabled button gets no mouse events, but the mouse over it still moves
// over the window: the top-level window hears of it as of any other move.
bool OwnerDrawnButton::event(QEvent* event) {
  if (event->type() == QEvent::MouseMove && !isEnabled()) {
    Window& top = impl_.TopLevel();
    top.Handler().OnSetCursor(top);
  }
  return QAbstractButton::event(event);
}

void OwnerDrawnButton::mouseMoveEvent(QMouseEvent* event) {
  // The base class goes first to keep its own button handling. Disabled buttons are dealt with in
  // event().
  QAbstractButton::mouseMoveEvent(event);
  Window& top = impl_.TopLevel();
  top.Handler().OnSetCursor(top);
}

// Counts nested commands so that a close put off during a run happens when the outermost one
// returns. If command 11 sends command 12, the count goes 1, 2, 1, 0, and only the 0 closes. Both
// pending flags are cleared before Close, so a command sent from OnClose does not start a second
// close.
void Window::Impl::Command(int id, int notification) {
  ++commands_running;
  handler.OnCommand(*window, id, notification);
  if (--commands_running == 0 && close_pending) {
    close_pending = false;
    internal::GetContext().close_pending = false;
    window->Close();
  }
}

void Window::Impl::PaintIfInvalid() {
  if (!invalid) return;
  // Cleared before OnPaint, so an Invalidate made while painting is kept for the next paint.
  invalid = false;
  if (erase) surface.Fill({0, 0, surface.Width(), surface.Height()}, background);
  erase = false;
  handler.OnPaint(*window);
}

// Follows the Window parents and not the Qt widgets, so a framed window created with a parent also
// leads to that parent's top window.
Window& Window::Impl::TopLevel() {
  Window* w = window;
  while (w->Parent() != nullptr) w = w->Parent();
  return *w;
}

Window::Window(const WindowDescription& d, WindowHandler& handler, Window* parent)
    : impl_(std::make_unique<Impl>(handler, parent, d)) {
  Impl& i = *impl_;
  // Set before the widgets are made, because their event handlers reach the Window through it.
  i.window = this;
  // A child window has a single widget that serves as both client and outer. A child style without
  // a parent falls through to a framed window.
  if (d.style == WindowStyle::kChild && parent != nullptr) {
    i.client = new ClientWidget(i, parent->impl().client);
    i.outer = i.client;
  } else {
    auto* frame = new FrameWidget(i);
    frame->setWindowTitle(ToQt(d.title));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (d.style == WindowStyle::kOverlapped) flags |= Qt::WindowMaximizeButtonHint;
    frame->setWindowFlags(flags);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    i.client = new ClientWidget(i, frame);
    layout->addWidget(i.client);
    i.outer = frame;
    // Has to follow the assignment of `outer`, whose layout SetMenu uses.
    if (d.menu != nullptr) SetMenu(*d.menu);
  }
  if (d.frame.Width() > 0 && d.frame.Height() > 0) MoveTo(d.frame);
  // Comes after MoveTo, because it freezes whatever size the widget has at this point.
  if (d.style == WindowStyle::kFixedFrame) i.outer->setFixedSize(i.outer->size());
  // Gives the surface a size now, so that OnCreate can draw before a first resize event.
  i.surface.Resize(i.client->width(), i.client->height());
}

std::unique_ptr<Window> Window::Create(const WindowDescription& description, WindowHandler& handler,
                                       Window* parent) {
  internal::GetContext();
  std::unique_ptr<Window> window(new Window(description, handler, parent));
  // The window is fully built here, but the caller has not yet received its pointer, so a handler
  // should use the reference it is given.
  handler.OnCreate(*window);
  return window;
}

// OnDestroy is sent here if Destroy has not run yet, so the handler must outlive the window. The
// widgets are deleted before impl_ goes, since they hold references to it.
Window::~Window() {
  Destroy();
  delete impl_->outer.data();
}

Window::DrawingContext::DrawingContext(Window& window) : window_(window), surface_(window.impl().surface) {}

// Releasing the context is what makes a drawing visible: the surface's changed rectangle joins the
// damage to be repainted.
Window::DrawingContext::~DrawingContext() { window_.impl().RepaintLater(surface_.TakeDamage()); }

namespace {

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Computed in 64 bits because a product such as 50000 by 50000 would overflow a 32-bit int.
std::int64_t Area(const Rect& r) { return std::int64_t{r.Width()} * r.Height(); }

// Right and bottom edges are exclusive, so the <= comparisons also accept rectangles that share
// just an edge or a corner.
bool OverlapOrTouch(const Rect& a, const Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

// Keeps at most kDamageRects rectangles, no two of which overlap or touch. The steps are: drop
// what is already covered, absorb what the new rectangle reaches, then append it or, when the list
// is full, merge it with a neighbour.
void Window::Impl::AddDamage(Rect changed) {
  // The rectangles never overlap or touch one another, so one that holds
  // `changed` is what merging would give: a run adds the same progress text
  // and plot area after every trajectory.
  for (const Rect& r : damage)
    if (Contains(r, changed)) return;
  // A merged rectangle can reach others, so merging goes on until none is left.
  for (auto it = damage.begin(); it != damage.end();) {
    if (OverlapOrTouch(*it, changed)) {
      changed = Union(*it, changed);
      damage.erase(it);
      // Starts again from the front, because the grown rectangle may now reach ones already passed
      // and the erase has invalidated the iterator.
      it = damage.begin();
    } else {
      ++it;
    }
  }
  if (damage.size() < kDamageRects) {
    damage.push_back(changed);
    return;
  }
  // Picks the rectangle that grows least. For {20, 0, 30, 10}, a stored {0, 0, 10, 10} would grow
  // by 200 pixels and a stored {100, 0, 110, 10} by 800, so the first is chosen.
  auto least = damage.begin();
  for (auto it = damage.begin(); it != damage.end(); ++it)
    if (Area(Union(*it, changed)) - Area(*it) < Area(Union(*least, changed)) - Area(*least)) least = it;
  const Rect merged = Union(*least, changed);
  damage.erase(least);
  // The merged rectangle may touch others, so it goes through the same steps. The list is one
  // shorter now, so this call finds room and the recursion ends.
  AddDamage(merged);
}

// Ignores empty changes and a window whose client widget is gone. The queued call is tied to the
// client widget, so Qt drops it if that widget is deleted first and the captured `this` is not
// used too late.
void Window::Impl::RepaintLater(const Rect& changed) {
  if (changed.left >= changed.right || changed.top >= changed.bottom || !client) return;
  AddDamage(changed);
  if (repaint_requested) return;
  repaint_requested = true;
  // A request per segment would cost a run more than its physics: one
  // queued call hands Qt the whole damage when the event loop next runs.
  QMetaObject::invokeMethod(
      client.data(),
      [this] {
        // Cleared so that the next drawing queues a new call; if it stayed set, later damage would
        // never be shown.
        repaint_requested = false;
        QRegion region;
        for (const Rect& r : damage) region += QRect(r.left, r.top, r.Width(), r.Height());
        damage.clear();
        client->update(region);
      },
      Qt::QueuedConnection);
}

const Surface& Window::ClientSurface() const { return impl_->surface; }

void Window::Invalidate(bool erase) {
  impl_->invalid = true;
  // An earlier request to erase is kept: Invalidate(true) followed by Invalidate(false) still
  // erases.
  impl_->erase = impl_->erase || erase;
  if (impl_->client) impl_->client->update();
}

// The handler paints the surface before this returns; the screen follows at Qt's next paint event.
void Window::Update() {
  impl_->PaintIfInvalid();
  if (impl_->client) impl_->client->update();
}

Rect Window::ClientRect() const { return {0, 0, impl_->surface.Width(), impl_->surface.Height()}; }

Rect Window::WindowRect() const {
  const QWidget* outer = impl_->outer;
  const QRect r = outer->isWindow() ? outer->frameGeometry()
                                    : QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
  // Adds the width to the left edge because QRect::right() is one less: left 10 and width 320 give
  // 330, not 329.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Point Window::ClientToScreen(Point p) const {
  const QPoint g = impl_->client->mapToGlobal(QPoint(p.x, p.y));
  return {g.x(), g.y()};
}

Point Window::CursorPosition() const {
  const QPoint local = impl_->client->mapFromGlobal(QCursor::pos());
  return {local.x(), local.y()};
}

void Window::Show(ShowCommand command) {
  QWidget* outer = impl_->outer;
  switch (command) {
    case ShowCommand::kNormal:
    case ShowCommand::kRestore: outer->showNormal(); break;
    case ShowCommand::kMinimized: outer->showMinimized(); break;
    case ShowCommand::kHide: outer->hide(); break;
  }
}

bool Window::IsVisible() const { return impl_->outer && impl_->outer->isVisible(); }
bool Window::IsMinimized() const { return impl_->outer && impl_->outer->window()->isMinimized(); }

void Window::MoveTo(Rect frame) {
  QWidget* outer = impl_->outer;
  // The rectangle is the outer one WindowRect reports: a top-level window's
  // decorations come off the size Qt takes.
  const QSize decorations = outer->frameGeometry().size() - outer->geometry().size();
  outer->move(frame.left, frame.top);
  // With decorations 8 pixels wide, a frame of 320 leaves 312 for Qt. A child has no decorations,
  // so its size is used unchanged.
  outer->resize(frame.Width() - decorations.width(), frame.Height() - decorations.height());
}

void Window::SetCaption(std::string_view caption) { impl_->outer->setWindowTitle(ToQt(caption)); }
std::string Window::Caption() const { return impl_->outer->windowTitle().toStdString(); }
const std::string& Window::ClassName() const { return impl_->class_name; }

void Window::SetMenu(const MenuTemplate& menu) {
  Impl& i = *impl_;
  auto* layout = qobject_cast<QVBoxLayout*>(i.outer->layout());
  // A child window has no such layout and therefore gets no menu bar.
  if (layout == nullptr) return;
  delete i.menu_bar.data();
  // The old actions die with the old bar, so their pointers must leave the map before an id is
  // looked up again.
  i.actions.clear();
  i.menu_bar = new QMenuBar(i.outer);
  QMenuBar* right = nullptr;
  for (const MenuItem& popup : menu.popups) {
    QMenuBar* bar = i.menu_bar;
    if (popup.right_aligned) {
      // Right-aligned popups share a second bar in the corner, made when the first of them appears
      // and owned by the main bar.
      if (right == nullptr) {
        right = new QMenuBar(i.menu_bar);
        i.menu_bar->setCornerWidget(right, Qt::TopRightCorner);
      }
      bar = right;
    }
    QMenu* m = bar->addMenu(ToQt(popup.text));
    Impl* p = &i;
    // Connected for the popups of the bar only, so opening a submenu does not send OnInitMenu.
    QObject::connect(m, &QMenu::aboutToShow, m, [p] { p->handler.OnInitMenu(*p->window); });
    AddMenuItems(i, m, popup.items);
  }
  layout->setMenuBar(i.menu_bar);
}

void Window::EnableMenuItem(int id, bool enabled) {
  if (const auto it = impl_->actions.find(id); it != impl_->actions.end()) it->second->setEnabled(enabled);
}

void Window::CheckMenuItem(int id, bool checked) {
  if (const auto it = impl_->actions.find(id); it != impl_->actions.end()) {
    // An item that was unmarked in the template is not checkable yet, and Qt would ignore
    // setChecked on it.
    it->second->setCheckable(true);
    it->second->setChecked(checked);
  }
}

bool Window::IsMenuItemEnabled(int id) const {
  const auto it = impl_->actions.find(id);
  return it != impl_->actions.end() && it->second->isEnabled();
}

// Qt repaints the menu bar itself whenever its items change; forcing it
// here cost every run a paint of the whole bar.
void Window::DrawMenuBar() {}

// The rectangle is in client coordinates. An owner-drawn button ignores `text`, since its handler
// draws the whole picture.
void Window::AddButton(int id, Rect rect, std::string_view text, bool owner_drawn) {
  Impl& i = *impl_;
  QAbstractButton* button = owner_drawn ? static_cast<QAbstractButton*>(new OwnerDrawnButton(i, id, i.client))
                                        : new QPushButton(ToQt(text), i.client);
  button->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  button->setFocusPolicy(Qt::NoFocus);
  // Needed because Qt does not show a child that is added to a parent already on the screen.
  button->show();
  Impl* p = &i;
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [p, id] { p->Command(id, kMenuOrClicked); });
  i.buttons[id] = button;
}

void Window::EnableControl(int id, bool enabled) {
  // Unknown ids and buttons that no longer exist are passed over silently.
  if (const auto it = impl_->buttons.find(id); it != impl_->buttons.end() && it->second)
    it->second->setEnabled(enabled);
}

bool Window::IsControlEnabled(int id) const {
  const auto it = impl_->buttons.find(id);
  return it != impl_->buttons.end() && it->second && it->second->isEnabled();
}

void Window::InvalidateControl(int id) {
  if (const auto it = impl_->buttons.find(id); it != impl_->buttons.end() && it->second) it->second->update();
}

// Uses the same path as a click, so a close put off while it runs is also carried out at its end.
void Window::SendCommand(int id, int notification) { impl_->Command(id, notification); }

void Window::Close() {
  // Once the window is destroyed the handler is not asked again.
  if (!impl_->destroyed && impl_->handler.OnClose(*this)) Destroy();
}

void Window::Destroy() {
  Impl& i = *impl_;
  if (i.destroyed) return;
  // Set before OnDestroy, so a handler that calls Destroy or Close from there returns at once and
  // is notified only once.
  i.destroyed = true;
  i.handler.OnDestroy(*this);
  if (i.outer) i.outer->hide();
}

bool Window::IsDestroyed() const { return impl_->destroyed; }
Window* Window::Parent() const { return impl_->parent; }
WindowHandler& Window::Handler() const { return impl_->handler; }

// Keeps at most one override on Qt's cursor stack, with the arrow meaning none. Going from wait to
// cross restores first and then sets, so a later return to the arrow needs a single restore.
Cursor SetCursor(Cursor cursor) {
  internal::Context& context = internal::GetContext();
  const Cursor previous = context.cursor;
  if (cursor == previous) return previous;
  if (previous != Cursor::kArrow) QApplication::restoreOverrideCursor();
  if (cursor == Cursor::kWait) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (cursor == Cursor::kCross) QApplication::setOverrideCursor(Qt::CrossCursor);
  context.cursor = cursor;
  return previous;
}

namespace internal {

QWidget* NativeWidget(const Window* window) {
  return window == nullptr ? nullptr : window->impl().outer.data();
}

}  // namespace internal
}  // namespace platform
