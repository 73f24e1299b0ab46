/*
 * Stands in for the user in tests by queuing what is to happen later and by working Qt widgets
 * directly. The queues, records and counters live in the one shared context: a test fills them
 * here before it opens a box or dialog or starts a run, and reads the records afterwards. Actions
 * on an open window or dialog take effect at once, through the signals and events that the real
 * controls would send. Reset empties the queues between tests but leaves the automation flag as it
 * is.
 */
#include "shell/platform/automation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QIcon>
#include <QScrollBar>
#include <QThread>

#include "shell/platform/dialog.h"
#include "shell/platform/launch.h"
#include "shell/platform/printing.h"
#include "shell/platform/save_file_dialog.h"
#include "shell/platform/internal/activation.h"
#include "shell/platform/internal/context.h"
#include "shell/platform/internal/dialog_impl.h"
#include "shell/platform/internal/keys.h"
#include "shell/platform/internal/window_impl.h"

namespace platform::automation {
namespace {

internal::Context& State() { return internal::GetContext(); }

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The popup of the menu bar that holds the action, searched through submenus.
QMenu* PopupHolding(QMenuBar* bar, QAction* action) {
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr) continue;
    std::vector<QMenu*> pending = {menu};
    while (!pending.empty()) {
      QMenu* m = pending.back();
      pending.pop_back();
      for (QAction* a : m->actions()) {
        if (a == action) return menu;
        if (a->menu() != nullptr) pending.push_back(a->menu());
      }
    }
  }
  if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner))) return PopupHolding(right, action);
  return nullptr;
}

}  // namespace

void Start() { State().automation = true; }
void Stop() { State().automation = false; }

// The running counts `polls` and `pumps` are not set back. That does no harm to later requests,
// which are stored as the current count plus n.
void Reset() {
  internal::Context& c = State();
  c.message_box_answers.clear();
  c.message_boxes.clear();
  c.dialog_scripts.clear();
  c.failing_dialogs.clear();
  c.dialogs.clear();
  c.box_photograph_path.clear();
  c.escape_at_next_box = false;
  c.next_box_action = nullptr;
  internal::SettleQuickPolls(c);
  c.escape_at_poll.clear();
  c.poll_actions.clear();
  c.escape_pressed = false;
  c.escape_down = false;
  c.close_pending = false;
  c.beeps = 0;
  c.pump_actions.clear();
  c.version_major = 3;
  c.version_minor = 10;
  c.module_file_name.clear();
  ResetSaveDialogs();
  ResetPrinting();
  RecordLaunches(false);
}

bool Active() { return State().automation; }

void AnswerNextMessageBox(int button) { State().message_box_answers.push_back(button); }
const std::vector<MessageBoxRecord>& MessageBoxes() { return State().message_boxes; }
void PhotographNextMessageBox(std::string png_path) { State().box_photograph_path = std::move(png_path); }
void PressEscapeAtNextMessageBox() { State().escape_at_next_box = true; }
void WhileNextMessageBoxShows(std::function<void(Rect)> action) { State().next_box_action = std::move(action); }

// Scripts queue up per template name, so two calls for one name keep both, in call order.
void OnDialog(std::string template_name, DialogScript script) {
  State().dialog_scripts[std::move(template_name)].push_back(std::move(script));
}

void FailNextDialog(std::string template_name) { State().failing_dialogs.insert(std::move(template_name)); }

const std::vector<DialogRecord>& Dialogs() { return State().dialogs; }

std::optional<std::uint32_t> WindowIconPixel(const Window& window, Point at) {
  const QIcon icon = window.impl().outer->windowIcon();
  if (icon.isNull()) return std::nullopt;
  // The icon may supply a picture smaller than 32 x 32, hence the bounds check below. RGB32 pixels
  // carry 0xFF in the top byte, which the mask removes to leave 0x00RRGGBB.
  const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
  if (!image.valid(at.x, at.y)) return std::nullopt;
  return static_cast<std::uint32_t>(image.pixel(at.x, at.y)) & 0xFFFFFFu;
}

// Draws the button afresh into a surface of its own size instead of reading the screen, so the
// button need not be visible. The handler gets the current pressed and disabled states, as these
// can change the picture.
std::optional<std::uint32_t> ControlPixel(const Window& window, int id, Point at) {
  const auto it = window.impl().buttons.find(id);
  if (it == window.impl().buttons.end() || !it->second) return std::nullopt;
  // The picture the button's paint asks its owner for.
  const QAbstractButton& button = *it->second;
  Surface picture(button.width(), button.height());
  window.impl().handler.OnDrawItem(*window.impl().window, {id, button.isDown(), !button.isEnabled(), picture});
  if (at.x < 0 || at.y < 0 || at.x >= picture.Width() || at.y >= picture.Height()) return std::nullopt;
  return picture.GetPixel(at);
}

void PressEscapeAtPoll(int n) {
  // Settling comes before `polls` is read, since the target is an absolute number: with 40 polls
  // counted, n = 1 stores 41.
  internal::SettleQuickPolls(State());
  State().escape_at_poll.insert(State().polls + n);
}

void CloseAtPoll(Window& window, int n) {
  internal::SettleQuickPolls(State());
  // The action keeps a plain pointer, so the window must still exist when that poll comes.
  Window* w = &window;
  State().poll_actions[State().polls + n] = [w] { w->impl().outer->close(); };
}

void AtPendingEvents(int n, std::function<void()> action) {
  // ProcessPendingEvents raises the count before it looks here, so after 5 pumps n = 1 stores 6
  // and the next call runs it. A second action for the same pump replaces the first.
  State().pump_actions[State().pumps + n] = std::move(action);
}

Dialog* FindModelessDialog(std::string_view template_name) {
  const std::vector<Dialog*>& open = State().modeless_dialogs;
  // Searched from the back, where the newest dialog stands, so of two with the same name the later
  // one is found.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->Template().name == template_name) return *it;
  return nullptr;
}

int Beeps() { return State().beeps; }

void DialogDriver::Type(int id, std::string_view text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog_.impl().Control(id));
  if (edit == nullptr) return;
  // Ended is asked before each change because the dialog's reaction to the previous one may have
  // closed it. An empty text makes no change at all, unlike Paste, which clears the field.
  for (std::size_t n = 1; n <= text.size() && !dialog_.Ended(); ++n) {
    // Whole UTF-8 characters only.
    if (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) continue;
    // setText also works on read-only and disabled fields, where a user could type nothing, so
    // both are checked here.
    if (!edit->isReadOnly() && edit->isEnabled()) edit->setText(ToQt(text.substr(0, n)));
  }
}

void DialogDriver::Paste(int id, std::string_view text) {
  QWidget* w = dialog_.impl().Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly() && edit->isEnabled())
    edit->setText(ToQt(text));
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEnabled()) combo->setEditText(ToQt(text));
}

void DialogDriver::Click(int id) {
  // Qt's click does nothing on a disabled button, so no check is needed.
  if (auto* button = qobject_cast<QAbstractButton*>(dialog_.impl().Control(id))) button->click();
}

void DialogDriver::Select(int id, int index) {
  QWidget* w = dialog_.impl().Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) list->setCurrentRow(index);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand.
    emit combo->activated(index);
  }
}

void DialogDriver::Scroll(int id, ScrollAction action, int position) {
  auto* bar = qobject_cast<QScrollBar*>(dialog_.impl().Control(id));
  if (bar == nullptr || !bar->isEnabled()) return;
  switch (action) {
    case ScrollAction::kLineLeft: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case ScrollAction::kLineRight: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case ScrollAction::kPageLeft: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case ScrollAction::kPageRight: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case ScrollAction::kThumbTrack:
    case ScrollAction::kThumbPosition:
      // The slider must be down while it moves: only then does Qt report the move as a drag, and
      // letting go reports the release. Qt keeps the position within the bar's range.
      bar->setSliderDown(true);
      bar->setSliderPosition(position);
      bar->setSliderDown(false);
      break;
    case ScrollAction::kEnd: break;
  }
}

void DialogDriver::CloseFromSystemMenu() {
  // Only asks the handler, which decides whether the dialog ends.
  if (!dialog_.Ended()) dialog_.impl().handler.OnClose(dialog_);
}

std::string DialogDriver::Text(int id) const { return dialog_.GetItemText(id, 1 << 16); }
Rect DialogDriver::ScreenRect(int id) const {
  const QWidget* w = dialog_.impl().Control(id);
  if (w == nullptr) return {};
  const QPoint origin = w->mapToGlobal(QPoint(0, 0));
  // Right and bottom lie one past the last pixel, so their differences from left and top are the
  // width and height.
  return {origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}
bool DialogDriver::WaitUntilActive(int timeout_ms) {
  return internal::WaitUntilActiveAndFramed(dialog_.impl().widget.get(), timeout_ms);
}
bool DialogDriver::IsEnabled(int id) const { return dialog_.IsItemEnabled(id); }
bool DialogDriver::IsChecked(int id) const { return dialog_.IsButtonChecked(id); }
bool DialogDriver::Ended() const { return dialog_.Ended(); }

// The popup is never shown; its signals are emitted by hand in the order a real choice gives them.
// An unknown id or a window without a menu bar returns false before any signal is sent.
bool ChooseMenuItem(Window& window, int id) {
  Window::Impl& impl = window.impl();
  const auto it = impl.actions.find(id);
  if (it == impl.actions.end() || !impl.menu_bar) return false;
  QAction* action = it->second;
  if (QMenu* popup = PopupHolding(impl.menu_bar, action)) emit popup->aboutToShow();
  emit action->hovered();
  // Read only after aboutToShow, since the window may enable or disable its items as the menu
  // opens.
  if (!action->isEnabled()) return false;
  action->trigger();
  return true;
}

bool PhotographMenu(Window& window, int index, const std::string& png_path) {
  QMenuBar* bar = window.impl().menu_bar;
  if (bar == nullptr || index < 0 || index >= bar->actions().size()) return false;
  QAction* title = bar->actions().at(index);
  QMenu* popup = title->menu();
  if (popup == nullptr) return false;
  bar->setActiveAction(title);
  // Waits up to 10 x 30 ms for the popup to appear; the five rounds after it give it another 150
  // ms to be painted before the picture is taken.
  for (int i = 0; i < 10 && !popup->isVisible(); ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(30);
  }
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(30);
  }
  const bool saved = SaveScreenshot(png_path);
  popup->close();
  QCoreApplication::processEvents();
  return saved;
}

std::optional<Rect> MenuTitleRect(const Window& window, int index) {
  QMenuBar* bar = window.impl().menu_bar;
  if (bar == nullptr || index < 0) return std::nullopt;
  // Titles of the corner bar follow those of the main bar: with five on the main bar, index 5 is
  // the first right-aligned one. Each keeps its own bar, because its geometry is relative to that
  // bar.
  std::vector<std::pair<QMenuBar*, QAction*>> titles;
  for (QAction* title : bar->actions()) titles.emplace_back(bar, title);
  if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
    for (QAction* title : right->actions()) titles.emplace_back(right, title);
  if (index >= static_cast<int>(titles.size())) return std::nullopt;
  const auto [holder, title] = titles[static_cast<std::size_t>(index)];
  const QRect local = holder->actionGeometry(title);
  const QPoint origin = holder->mapToGlobal(local.topLeft());
  return Rect{origin.x(), origin.y(), origin.x() + local.width(), origin.y() + local.height()};
}

bool WaitUntilActive(const Window& window, int timeout_ms) {
  return internal::WaitUntilActiveAndFramed(window.impl().outer.data(), timeout_ms);
}

void ClickButton(Window& window, int id) {
  const auto it = window.impl().buttons.find(id);
  if (it != window.impl().buttons.end() && it->second) it->second->click();
}

void MoveMouse(Window& window, Point client) {
  QWidget* widget = window.impl().client;
  const QPoint local(client.x, client.y);
  const QPoint global = widget->mapToGlobal(local);
  // The real pointer moves too, so code that asks for the cursor position agrees with the event
  // sent below.
  QCursor::setPos(global);
  QWidget* target = widget->childAt(local);
  // childAt finds nothing where the client area itself is hit, so the client then takes the event.
  // The position is converted to the receiver's own coordinates.
  if (target == nullptr) target = widget;
  const QPointF target_local = target->mapFromGlobal(QPointF(global));
  QMouseEvent move(QEvent::MouseMove, target_local, QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

// The events go straight to the client area, whichever widget has the focus. They still pass the
// application's event filter, so Escape sent this way is also noted for the poll.
void PressKey(Window& window, int virtual_key) {
  QWidget* widget = window.impl().client;
  const int key = internal::QtKeyOf(virtual_key);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

bool SaveScreenshot(const std::string& png_path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  // Window 0 stands for the whole screen, so other windows and open popups are in the picture too.
  return screen->grabWindow(0).save(QString::fromStdString(png_path), "PNG");
}

}  // namespace platform::automation
