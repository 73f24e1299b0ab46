#include "shell/platform/message_box.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/platform/automation.h"
#include "shell/platform/internal/activation.h"
#include "shell/platform/internal/context.h"
#include "shell/platform/internal/message_box_widget.h"
#include "shell/platform/internal/native.h"

namespace platform {
namespace {

std::vector<int> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk: return {kIdOk};
    case MessageButtons::kOkCancel: return {kIdOk, kIdCancel};
    case MessageButtons::kYesNo: return {kIdYes, kIdNo};
    case MessageButtons::kAbortRetryIgnore: return {kIdAbort, kIdRetry, kIdIgnore};
  }
  return {kIdOk};
}

QMessageBox::StandardButton QtButton(int id) {
  switch (id) {
    case kIdOk: return QMessageBox::Ok;
    case kIdCancel: return QMessageBox::Cancel;
    case kIdAbort: return QMessageBox::Abort;
    case kIdRetry: return QMessageBox::Retry;
    case kIdIgnore: return QMessageBox::Ignore;
    case kIdYes: return QMessageBox::Yes;
    case kIdNo: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone: return QMessageBox::NoIcon;
    case MessageIcon::kInformation: return QMessageBox::Information;
    case MessageIcon::kWarning: return QMessageBox::Warning;
    case MessageIcon::kQuestion: return QMessageBox::Question;
    case MessageIcon::kStop: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// What Escape and the close button answer: Cancel where there is one, OK on a
// box with nothing else. A Yes/No or Abort/Retry/Ignore box has no such answer.
std::optional<int> EscapeAnswer(const std::vector<int>& buttons) {
  if (std::find(buttons.begin(), buttons.end(), kIdCancel) != buttons.end()) return kIdCancel;
  if (buttons.size() == 1) return buttons.front();
  return std::nullopt;
}

// A box without an Escape answer ignores Escape and close requests; Qt would
// otherwise pick No or Abort for them.
class ClassicBox : public QMessageBox {
 public:
  ClassicBox(Icon icon, const QString& caption, const QString& text, QWidget* parent, bool escapable,
             Qt::WindowFlags flags)
      : QMessageBox(icon, caption, text, NoButton, parent, flags), escapable_(escapable), flags_(flags) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapable_ && event->key() == Qt::Key_Escape) return event->accept();
    QMessageBox::keyPressEvent(event);
  }
  // The box fixes its size when shown, and Qt then puts the default title-bar
  // buttons back: the native window gets ours again.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (windowHandle() != nullptr) windowHandle()->setFlags(flags_);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapable_) return event->ignore();
    QMessageBox::closeEvent(event);
  }

 private:
  bool escapable_;
  Qt::WindowFlags flags_;
};

// Widens a box to its caption: its title is cut otherwise. The allowance is
// for the title bar's icon and close button.
void FitCaption(QMessageBox& box) {
  constexpr int kTitleBarAllowance = 96;
  QFont title_font = box.font();
  title_font.setBold(true);
  const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

std::unique_ptr<QMessageBox> MakeBox(const Window* owner, std::string_view text, std::string_view caption,
                                     const MessageBoxStyle& style, const std::vector<int>& buttons) {
  return internal::MakeMessageBox(owner, text, caption, style, buttons);
}

}  // namespace

namespace internal {

Qt::WindowFlags DialogWindowFlags(bool closable) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (closable) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                                            const MessageBoxStyle& style, const std::vector<int>& buttons) {
  const std::optional<int> escape = EscapeAnswer(buttons);
  Qt::WindowFlags flags = internal::DialogWindowFlags(escape.has_value());
  if (style.modality == Modality::kSystem) flags |= Qt::WindowStaysOnTopHint;
  auto box = std::make_unique<ClassicBox>(
      QtIcon(style.icon), QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), internal::NativeWidget(owner),
      escape.has_value(), flags);
  for (int id : buttons) box->addButton(QtButton(id));
  box->setDefaultButton(QtButton(buttons.front()));
  if (escape) box->setEscapeButton(box->button(QtButton(*escape)));
  box->setWindowModality(Qt::ApplicationModal);
  FitCaption(*box);
  return box;
}

}  // namespace internal

namespace {

int ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                   const MessageBoxStyle& style, const std::vector<int>& buttons) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  box->exec();
  for (int id : buttons)
    if (box->clickedButton() == box->button(QtButton(id))) return id;
  return EscapeAnswer(buttons).value_or(buttons.front());
}

// Shows the box for a moment, without waiting for an answer, and writes a
// screenshot of the screen.
void PhotographBox(const Window* owner, std::string_view text, std::string_view caption,
                   const MessageBoxStyle& style, const std::vector<int>& buttons, const std::string& png_path) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  box->setWindowModality(Qt::NonModal);
  box->show();
  box->raise();
  box->activateWindow();
  // Long enough for a window manager to frame the box.
  for (int i = 0; i < 25; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(30);
  }
  automation::SaveScreenshot(png_path);
  box->hide();
}

// Shows the box, presses and releases Escape on it as a user does, and
// returns the button that answered, if any.
std::optional<int> PressEscapeOn(const Window* owner, std::string_view text, std::string_view caption,
                                 const MessageBoxStyle& style, const std::vector<int>& buttons) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  box->setWindowModality(Qt::NonModal);
  box->show();
  QCoreApplication::processEvents();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box.get(), &key);
  }
  QCoreApplication::processEvents();
  std::optional<int> answer;
  for (int id : buttons)
    if (box->clickedButton() == box->button(QtButton(id))) answer = id;
  box->hide();
  return answer;
}

// Shows the box modally as a user sees it and, once it is active, runs
// `action` with its outer rectangle and closes it.
void ShowBoxWhile(const Window* owner, std::string_view text, std::string_view caption, const MessageBoxStyle& style,
                  const std::vector<int>& buttons, const std::function<void(Rect)>& action) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  QTimer::singleShot(0, box.get(), [&box, &action] {
    internal::WaitUntilActiveAndFramed(box.get(), 5000);
    const QRect frame = box->frameGeometry();
    action({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    box->done(0);
  });
  box->exec();
}

int AnswerByAutomation(const Window* owner, std::string_view text, std::string_view caption,
                       const MessageBoxStyle& style, const std::vector<int>& buttons) {
  internal::Context& context = internal::GetContext();
  if (!context.box_photograph_path.empty()) {
    PhotographBox(owner, text, caption, style, buttons, context.box_photograph_path);
    context.box_photograph_path.clear();
  }
  if (context.next_box_action) {
    const std::function<void(Rect)> action = std::move(context.next_box_action);
    context.next_box_action = nullptr;
    ShowBoxWhile(owner, text, caption, style, buttons, action);
  }
  std::optional<int> answer;
  if (context.escape_at_next_box) {
    context.escape_at_next_box = false;
    answer = PressEscapeOn(owner, text, caption, style, buttons);
  }
  if (!answer && !context.message_box_answers.empty()) {
    answer = context.message_box_answers.front();
    context.message_box_answers.pop_front();
  }
  context.message_boxes.push_back({std::string(text), std::string(caption), style, answer.value_or(buttons.front())});
  return answer.value_or(buttons.front());
}

}  // namespace

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, MessageBoxStyle style) {
  const std::vector<int> buttons = ButtonsOf(style.buttons);
  internal::Context& context = internal::GetContext();
  const int answer = context.automation ? AnswerByAutomation(owner, text, caption, style, buttons)
                                        : ShowMessageBox(owner, text, caption, style, buttons);
  // The key that answered the box is not a press for the key poll after it.
  context.escape_pressed = false;
  return answer;
}

}  // namespace platform

namespace platform {

void MessageBeep() {
  internal::Context& context = internal::GetContext();
  ++context.beeps;
  if (!context.automation) QApplication::beep();
}

}  // namespace platform
