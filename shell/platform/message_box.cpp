#include "shell/platform/message_box.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "shell/platform/automation.h"
#include "shell/platform/internal/context.h"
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

// A box laid out as the user sees it, not yet shown.
std::unique_ptr<QMessageBox> MakeBox(const Window* owner, std::string_view text, std::string_view caption,
                                     const MessageBoxStyle& style, const std::vector<int>& buttons) {
  auto box = std::make_unique<QMessageBox>(
      QtIcon(style.icon), QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::NoButton,
      internal::NativeWidget(owner));
  for (int id : buttons) box->addButton(QtButton(id));
  box->setDefaultButton(QtButton(buttons.front()));
  const bool has_cancel = std::find(buttons.begin(), buttons.end(), kIdCancel) != buttons.end();
  box->setEscapeButton(box->button(QtButton(has_cancel ? kIdCancel : buttons.front())));
  if (style.modality == Modality::kSystem) box->setWindowFlag(Qt::WindowStaysOnTopHint);
  box->setWindowModality(Qt::ApplicationModal);
  return box;
}

int ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                   const MessageBoxStyle& style, const std::vector<int>& buttons) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  box->exec();
  for (int id : buttons)
    if (box->clickedButton() == box->button(QtButton(id))) return id;
  const bool has_cancel = std::find(buttons.begin(), buttons.end(), kIdCancel) != buttons.end();
  return has_cancel ? kIdCancel : buttons.front();
}

// Shows the box for a moment, without waiting for an answer, and writes a
// screenshot of the screen.
void PhotographBox(const Window* owner, std::string_view text, std::string_view caption,
                   const MessageBoxStyle& style, const std::vector<int>& buttons, const std::string& png_path) {
  const std::unique_ptr<QMessageBox> box = MakeBox(owner, text, caption, style, buttons);
  box->setWindowModality(Qt::NonModal);
  box->show();
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(30);
  }
  automation::SaveScreenshot(png_path);
  box->hide();
}

}  // namespace

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, MessageBoxStyle style) {
  const std::vector<int> buttons = ButtonsOf(style.buttons);
  internal::Context& context = internal::GetContext();
  if (!context.automation) return ShowMessageBox(owner, text, caption, style, buttons);
  if (!context.box_photograph_path.empty()) {
    PhotographBox(owner, text, caption, style, buttons, context.box_photograph_path);
    context.box_photograph_path.clear();
  }
  int answer = buttons.front();
  if (!context.message_box_answers.empty()) {
    answer = context.message_box_answers.front();
    context.message_box_answers.pop_front();
  }
  context.message_boxes.push_back({std::string(text), std::string(caption), style, answer});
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
