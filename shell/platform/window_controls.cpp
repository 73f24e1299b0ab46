// The controls a window's client area holds besides push buttons: radio
// buttons that the program checks, static texts, the default-button look.
#include <QPushButton>
#include <QRadioButton>

#include "shell/platform/internal/window_impl.h"
#include "shell/platform/window.h"

namespace platform {
namespace {

// A string_view need not end in a NUL, so its length goes along with its pointer.
QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A click reports to the program and leaves the check mark alone.
class ProgramCheckedRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // QAbstractButton calls this on a click before it emits clicked(). Left empty, it keeps the mark
  // as the last setChecked() left it, and the signal still goes out.
  void nextCheckState() override {}
};

}  // namespace

void Window::SetDefaultButton(int id) {
  // The cast yields null for a radio button as for a null entry, so both are passed over.
  if (const auto it = impl_->buttons.find(id); it != impl_->buttons.end())
    if (auto* button = qobject_cast<QPushButton*>(it->second.data())) button->setDefault(true);
}

void Window::AddRadioButton(int id, Rect rect, std::string_view text) {
  Impl& i = *impl_;
  auto* button = new ProgramCheckedRadioButton(ToQt(text), i.client);
  // Qt makes radio buttons of one parent exclusive by default: checking one would uncheck its
  // siblings, and the checked one would refuse setChecked(false).
  button->setAutoExclusive(false);
  button->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  button->setFocusPolicy(Qt::NoFocus);
  button->show();
  Impl* p = &i;
  // The button is also the connection's context, so the connection ends with it. The lambda holds
  // a bare pointer to the Impl, which must stay alive until then.
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [p, id] { p->handler.OnCommand(*p->window, id, kMenuOrClicked); });
  i.buttons[id] = button;
}

void Window::CheckButton(int id, bool checked) {
  if (const auto it = impl_->buttons.find(id); it != impl_->buttons.end() && it->second) {
    // Qt ignores setChecked() on a button that is not checkable, so this comes first.
    it->second->setCheckable(true);
    it->second->setChecked(checked);
  }
}

bool Window::IsButtonChecked(int id) const {
  const auto it = impl_->buttons.find(id);
  return it != impl_->buttons.end() && it->second && it->second->isChecked();
}

void Window::AddStaticText(int id, Rect rect, std::string_view text) {
  Impl& i = *impl_;
  auto* label = new QLabel(ToQt(text), i.client);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  label->show();
  i.statics[id] = label;
}

std::string Window::ControlText(int id) const {
  // Buttons go before statics when both have the id; a null button entry falls through to the
  // statics.
  if (const auto it = impl_->buttons.find(id); it != impl_->buttons.end() && it->second)
    return it->second->text().toStdString();
  if (const auto it = impl_->statics.find(id); it != impl_->statics.end() && it->second)
    return it->second->text().toStdString();
  return {};
}

}  // namespace platform
