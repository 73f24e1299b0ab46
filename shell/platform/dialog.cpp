/*
 * Builds Qt widgets from dialog templates and turns their signals into calls on a DialogHandler.
 * BuildDialog creates the controls with notifications off, then switches them on and calls OnInit,
 * so a handler can end the dialog before it is shown. DialogBox runs the result modally, and
 * ModelessDialog shows it without blocking. Dialog's methods find a control by id and cast it to
 * the widget types they support, so an unknown id or another type does nothing or gives a default.
 * Once End has set the shared ended flag, control signals and close requests no longer reach the
 * handler.
 */
#include "shell/platform/dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QWindow>
#include <QComboBox>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <optional>
#include <QTimer>

#include "shell/platform/font.h"
#include "shell/platform/internal/context.h"
#include "shell/platform/internal/dialog_impl.h"
#include "shell/platform/internal/message_box_widget.h"
#include "shell/platform/internal/native.h"
#include "shell/platform/internal/qt_font.h"
#include "shell/platform/message_box.h"

namespace platform {
namespace {

QString ToQt(std::string_view text) {
  // The size is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

// Dialog units to pixels with the dialog font's base units: a horizontal unit
// is a quarter of the average character width, a vertical one an eighth of
// the character height.
struct DialogUnits {
  int base_x, base_y;
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    base_x = metrics.averageCharWidth();
    base_y = metrics.height();
  }
  // Multiplying before dividing loses less to truncation: with a base of 6, 5 units give 30 / 4 =
  // 7 pixels, while 6 / 4 taken first would give 5.
  int X(int units) const { return units * base_x / 4; }
  int Y(int units) const { return units * base_y / 8; }
};

// Reports focus changes of a field to the dialog procedure: the user or the
// program moving the focus between the dialog's controls. A field that keeps
// the dialog's focus while another window is active (a message box its own
// handler opened, a popup) has not changed, and is not reported: otherwise
// the box's opening would run the handler that opened it once more.
class FocusWatch : public QObject {
 public:
  FocusWatch(Dialog::Impl& impl, int id, QObject* parent) : QObject(parent), impl_(impl), id_(id) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool within_dialog = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
      if (within_dialog)
        impl_.Notify(id_, event->type() == QEvent::FocusIn ? DialogNotification::kSetFocus
                                                           : DialogNotification::kKillFocus);
    }
    // The base filter returns false, so the field still handles its own focus event.
    return QObject::eventFilter(watched, event);
  }

 private:
  Dialog::Impl& impl_;
  int id_;
};

// Draws list items with their tabs expanded to evenly spaced stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(int stop_pixels, QObject* parent) : QStyledItemDelegate(parent), stop_pixels_(stop_pixels) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // With the text removed, the style draws just the item's background and selection. The text is
    // then drawn on top with the tab stops, which the style's own drawing would not use.
    item.text.clear();
    item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    QTextOption text_option;
    text_option.setTabStopDistance(stop_pixels_);
    painter->save();
    painter->setPen(item.palette.color((item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                             : QPalette::Text));
    painter->drawText(QRectF(item.rect.adjusted(2, 0, 0, 0)), text, text_option);
    painter->restore();
  }

 private:
  int stop_pixels_;
};

// Inverts the colours of what lies below it in its region, above every control.
class InvertOverlay : public QWidget {
 public:
  explicit InvertOverlay(QWidget* parent) : QWidget(parent) {
    // The overlay covers the whole dialog, so mouse events must pass through it to the controls.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a background of its own, the pixels of the controls stay in place for paintEvent to
    // invert.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(parent->rect());
    raise();
    show();
  }
  void Toggle(const QRect& rect) {
    // Exclusive or makes a second toggle of the same rectangle cancel the first. Where two
    // rectangles overlap, the common part returns to normal: columns 0 to 10 and then 5 to 15
    // leave 0 to 5 and 10 to 15 inverted.
    region_ = region_.xored(QRegion(rect));
    update(rect);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The difference from white is 255 minus each channel, so 200 becomes 55.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QRect& r : region_) painter.fillRect(r, Qt::white);
  }

 private:
  QRegion region_;
};

// Maps Qt's slider actions to the handler's. Actions with no counterpart, such as a jump to the
// minimum, give no value and are not reported. The end of a drag comes from sliderReleased
// instead.
std::optional<ScrollAction> ScrollActionOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::kLineLeft;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::kLineRight;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::kPageLeft;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::kPageRight;
    case QAbstractSlider::SliderMove: return ScrollAction::kThumbTrack;
    default: return std::nullopt;
  }
}

// Creates the widget for one template entry and connects its signals to the handler. radio_group
// is carried from call to call, so that successive radio buttons join the same group; the caller
// resets it.
QWidget* MakeControl(Dialog::Impl& impl, const ControlTemplate& c, QWidget* parent, QButtonGroup*& radio_group) {
  const int id = c.id;
  // Holds a reference to impl, which must outlive the widgets. It does, since Impl owns the dialog
  // widget that is their parent.
  auto notify = [&impl, id](DialogNotification n) { impl.Notify(id, n); };
  switch (c.kind) {
    case ControlKind::kStatic: {
      auto* label = new QLabel(ToQt(c.text), parent);
      label->setWordWrap(true);
      label->setAlignment((c.style & kCentred) ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit(ToQt(c.text), parent);
      edit->setReadOnly(c.style & kReadOnly);
      // textChanged fires for typing and for program changes alike. The template's text was set
      // before this connection, so it is not reported.
      QObject::connect(edit, &QLineEdit::textChanged, edit, [notify] { notify(DialogNotification::kChange); });
      // Parented to the field, so Qt deletes the watch with it.
      edit->installEventFilter(new FocusWatch(impl, id, edit));
      return edit;
    }
    case ControlKind::kButton:
    case ControlKind::kDefaultButton: {
      auto* button = new QPushButton(ToQt(c.text), parent);
      // In a QDialog, an auto-default button becomes the default when it gets the focus. Turning
      // that off leaves Enter with the button the template names.
      button->setAutoDefault(false);
      button->setDefault(c.kind == ControlKind::kDefaultButton);
      QObject::connect(button, &QPushButton::clicked, button, [notify] { notify(DialogNotification::kClicked); });
      return button;
    }
    case ControlKind::kRadio:
    case ControlKind::kAutoRadio: {
      auto* radio = new QRadioButton(ToQt(c.text), parent);
      // Qt would otherwise make all radio buttons of one parent exclude each other. The button
      // groups below decide that instead.
      radio->setAutoExclusive(false);
      // A new group starts at the first radio button of a run, or at one with kGroup. The kind of
      // that first button decides whether the group is exclusive.
      if (radio_group == nullptr || (c.style & kGroup)) {
        radio_group = new QButtonGroup(parent);
        radio_group->setExclusive(c.kind == ControlKind::kAutoRadio);
      }
      radio_group->addButton(radio);
      if (c.kind == ControlKind::kRadio) {
        // A plain radio button changes only when the program checks it.
        QObject::connect(radio, &QRadioButton::clicked, radio, [radio](bool checked) { radio->setChecked(!checked); });
      }
      // Connected after the slot that undoes the click, and Qt runs slots in connection order. A
      // handler that asks for the state of a plain radio button therefore sees it as it was before
      // the click.
      QObject::connect(radio, &QRadioButton::clicked, radio, [notify] { notify(DialogNotification::kClicked); });
      return radio;
    }
    case ControlKind::kGroupBox:
      return new QGroupBox(ToQt(c.text), parent);
    case ControlKind::kComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      // Pressing Enter in the edit line must not add the typed text to the list.
      combo->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(combo, &QComboBox::editTextChanged, combo, [notify] { notify(DialogNotification::kEditChange); });
      // Qt sends activated when the user picks an item, even the current one again, and not when
      // the program sets the selection.
      QObject::connect(combo, &QComboBox::activated, combo, [notify] { notify(DialogNotification::kSelChange); });
      return combo;
    }
    case ControlKind::kListBox: {
      auto* list = new QListWidget(parent);
      list->setSortingEnabled(c.style & kSorted);
      list->setHorizontalScrollBarPolicy((c.style & kHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      QObject::connect(list, &QListWidget::currentRowChanged, list, [notify] { notify(DialogNotification::kSelChange); });
      QObject::connect(list, &QListWidget::itemDoubleClicked, list, [notify] { notify(DialogNotification::kDoubleClick); });
      QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list,
                       [notify] { notify(DialogNotification::kScrolled); });
      return list;
    }
    case ControlKind::kHScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      Dialog::Impl* p = &impl;
      QObject::connect(bar, &QScrollBar::actionTriggered, bar, [p, id, bar](int action) {
        // Scroll bars bypass Notify, so they repeat its checks for notifying and ended. When
        // actionTriggered fires, Qt has moved sliderPosition but not yet value, so the new
        // position is read from sliderPosition.
        if (const auto a = ScrollActionOf(action); a && p->notifying && !p->ended)
          p->handler.OnHScroll(*p->dialog, id, *a, bar->sliderPosition());
      });
      QObject::connect(bar, &QScrollBar::sliderReleased, bar, [p, id, bar] {
        if (p->notifying && !p->ended) p->handler.OnHScroll(*p->dialog, id, ScrollAction::kThumbPosition, bar->sliderPosition());
      });
      return bar;
    }
    case ControlKind::kFrame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      frame->setFrameShadow(QFrame::Plain);
      return frame;
    }
    case ControlKind::kIcon: {
      auto* icon = new QLabel(parent);
      // Starts with the application's icon, which stays when the text matches none of the names
      // below.
      QIcon picture = QApplication::windowIcon();
      if (c.text == "computer") picture = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
      if (c.text == "disk") picture = QApplication::style()->standardIcon(QStyle::SP_DriveFDIcon);
      if (c.text == "folder") picture = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
      icon->setPixmap(picture.pixmap(32, 32));
      return icon;
    }
  }
  return nullptr;
}

}  // namespace

TemplateDialog::TemplateDialog(Dialog::Impl& impl, QWidget* parent) : QDialog(parent), impl_(impl) {
  setWindowFlags(internal::DialogWindowFlags(true));
}

// A fixed size makes Qt put the default title-bar buttons back on the native
// window: it gets ours again once shown.
void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (windowHandle() != nullptr) windowHandle()->setFlags(internal::DialogWindowFlags(true));
}

// Qt calls this for Escape, and closeEvent passes the title-bar button on to it. The base reject
// is not called, so the dialog stays open unless the handler calls End.
void TemplateDialog::reject() {
  if (!impl_.ended) impl_.handler.OnClose(*impl_.dialog);
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
  // An accepted close event would hide the window before the handler had decided.
  event->ignore();
  reject();
}

// Gives null for an unknown id. Callers can pass that straight to qobject_cast, which returns null
// for null.
QWidget* Dialog::Impl::Control(int id) const {
  const auto it = controls.find(id);
  return it == controls.end() ? nullptr : it->second;
}

void Dialog::Impl::Notify(int id, DialogNotification notification) {
  // Silent while the controls are being built, after End, and for controls with a negative id.
  if (notifying && !ended && id >= 0) handler.OnCommand(*dialog, id, notification);
}

void DialogHandler::OnClose(Dialog& dialog) { dialog.End(kIdCancel); }

// Creates the dialog and its controls, then runs OnInit, but shows nothing. The caller must check
// Ended first, because OnInit may already have ended the dialog.
std::unique_ptr<Dialog> BuildDialog(const DialogTemplate& t, const Window* owner, DialogHandler& handler) {
  auto impl = std::make_unique<Dialog::Impl>(t, handler);
  // Stays valid after the move below, which hands over the pointer and leaves the Impl object
  // where it is.
  Dialog::Impl& i = *impl;
  auto dialog = std::make_unique<Dialog>(std::move(impl));
  i.dialog = dialog.get();
  i.widget = std::make_unique<TemplateDialog>(i, internal::NativeWidget(owner));
  i.widget->setWindowTitle(ToQt(t.caption));
  // With no face in the template, or when the font cannot be created, the widget keeps its default
  // font.
  if (const std::optional<Font> font = t.font_face.empty() ? std::nullopt : Font::Create(t.font_face)) {
    QFont qt_font = internal::ToQFont(*font);
    if (t.font_points > 0) qt_font.setPointSize(t.font_points);
    i.widget->setFont(qt_font);
  }
  // Must follow setFont, since every size and position below is measured with the dialog's final
  // font.
  const DialogUnits units(i.widget->font());
  i.widget->setFixedSize(units.X(t.cx), units.Y(t.cy));
  QButtonGroup* radio_group = nullptr;
  std::vector<QWidget*> group_boxes;
  for (const ControlTemplate& c : t.controls) {
    // Any other control ends the current run of radio buttons, so the next one starts a new group.
    if (c.kind != ControlKind::kRadio && c.kind != ControlKind::kAutoRadio) radio_group = nullptr;
    QWidget* w = MakeControl(i, c, i.widget.get(), radio_group);
    // With an average character width of 6 and a height of 16, an entry at 8, 22 of size 60 by 12
    // lands at pixel 12, 44 and measures 90 by 24.
    w->setGeometry(units.X(c.x), units.Y(c.y), units.X(c.cx), units.Y(c.cy));
    if (c.style & kDisabled) w->setEnabled(false);
    if (c.kind == ControlKind::kGroupBox) group_boxes.push_back(w);
    if (c.id >= 0) {
      // If an id occurs twice, the later control replaces the earlier one in the map.
      i.controls[c.id] = w;
      i.kinds[c.id] = c.kind;
    }
  }
  // Later siblings lie on top in Qt, so a group box listed after the controls it surrounds would
  // cover them.
  for (QWidget* box : group_boxes) box->lower();
  // Set before OnInit, so that values the handler fills in there are reported to it like later
  // changes.
  i.notifying = true;
  handler.OnInit(*i.dialog);
  return dialog;
}

Dialog::Dialog(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Dialog::~Dialog() = default;

std::string Dialog::GetItemText(int id, int max_chars) const {
  QWidget* w = impl_->Control(id);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
  else if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
  else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
  else if (auto* box = qobject_cast<QGroupBox*>(w)) text = box->title();
  // The limit counts QString's UTF-16 units, so the UTF-8 result can have more bytes than
  // max_chars. A negative limit counts as zero and gives an empty string.
  return FromQt(text.left(std::max(0, max_chars)));
}

void Dialog::SetItemText(int id, std::string_view text) {
  QWidget* w = impl_->Control(id);
  const QString value = ToQt(text);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // A program's set notifies even when the text stays the same.
    if (edit->text() == value) impl_->Notify(id, DialogNotification::kChange);
    else edit->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // A combo box has no notification by hand: setting the text it already shows reports nothing.
    combo->setEditText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(value);
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(value);
  }
}

void Dialog::LimitText(int id, int max_chars) {
  // Qt also cuts a longer text already in the field down to the new limit.
  if (auto* edit = qobject_cast<QLineEdit*>(impl_->Control(id))) edit->setMaxLength(max_chars);
  if (auto* combo = qobject_cast<QComboBox*>(impl_->Control(id)); combo && combo->lineEdit())
    combo->lineEdit()->setMaxLength(max_chars);
}

void Dialog::EnableItem(int id, bool enabled) {
  if (QWidget* w = impl_->Control(id)) w->setEnabled(enabled);
}

bool Dialog::IsItemEnabled(int id) const {
  QWidget* w = impl_->Control(id);
  return w != nullptr && w->isEnabled();
}

void Dialog::SetFocus(int id) {
  // FocusWatch treats this reason as a move within the dialog, so edit fields losing or gaining
  // the focus this way are reported.
  if (QWidget* w = impl_->Control(id)) w->setFocus(Qt::OtherFocusReason);
}

void Dialog::CheckRadioButton(int first, int last, int id) {
  // Goes through every id in the range, and CheckButton skips those without a button. For 10 to 12
  // with id 11, it clears 10, checks 11 and clears 12. An id outside the range leaves all of them
  // cleared.
  for (int i = first; i <= last; ++i) CheckButton(i, i == id);
}

void Dialog::CheckButton(int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(impl_->Control(id));
  if (button == nullptr) return;
  QButtonGroup* group = button->group();
  const bool exclusive = group != nullptr && group->exclusive();
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
  // change and restored after it. Setting the state from here sends no clicked signal, so the
  // handler is not called.
  if (exclusive && !checked) group->setExclusive(false);
  button->setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
}

bool Dialog::IsButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(impl_->Control(id));
  return button != nullptr && button->isChecked();
}

void Dialog::AddString(int id, std::string_view text) {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    list->addItem(ToQt(text));
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // Qt selects the first item added to an empty combo box and copies its text into the edit
    // line. The text saved here is put back in that case.
    const QString edit_text = combo->currentText();
    combo->addItem(ToQt(text));
    if (combo->count() == 1) combo->setEditText(edit_text);
    // A list box keeps itself sorted, but a combo box has no such setting. Its style is looked up
    // in the template and the whole list is sorted again after each addition.
    bool sorted = false;
    for (const ControlTemplate& c : impl_->dialog_template.controls)
      if (c.id == id) sorted = c.style & kSorted;
    if (sorted) combo->model()->sort(0);
  }
}

void Dialog::ResetContent(int id) {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
  if (auto* combo = qobject_cast<QComboBox*>(w)) combo->clear();
}

int Dialog::Count(int id) const {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) return list->count();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->count();
  return 0;
}

// An index out of range gives an empty string for both kinds of box.
std::string Dialog::ItemString(int id, int index) const {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w); list && list->item(index)) return FromQt(list->item(index)->text());
  if (auto* combo = qobject_cast<QComboBox*>(w)) return FromQt(combo->itemText(index));
  return {};
}

int Dialog::CurrentSelection(int id) const {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) return list->currentRow();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentIndex();
  return -1;
}

// A list box notifies kSelChange when this changes its row. A combo box does not, but the new text
// in its edit line is reported as kEditChange.
void Dialog::SetCurrentSelection(int id, int index) {
  QWidget* w = impl_->Control(id);
  if (auto* list = qobject_cast<QListWidget*>(w)) list->setCurrentRow(index);
  if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(index);
}

void Dialog::SetTabStops(int id, int dialog_units) {
  if (auto* list = qobject_cast<QListWidget*>(impl_->Control(id))) {
    // Measures with the list's own font. At an average width of 6, 20 units put stops at every 30
    // pixels.
    const DialogUnits units(list->font());
    list->setItemDelegate(new TabStopDelegate(units.X(dialog_units), list));
  }
}

// Qt sizes a list's horizontal scroll range from its items, so the extent the
// program computes is already what the list shows.
void Dialog::SetHorizontalExtent(int, int) {}

int Dialog::TopIndex(int id) const {
  auto* list = qobject_cast<QListWidget*>(impl_->Control(id));
  if (list == nullptr) return 0;
  // Finds the item under a point just inside the top-left corner of the view. An empty list has
  // none there and gives 0.
  const QModelIndex top = list->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

void Dialog::SetTopIndex(int id, int index) {
  if (auto* list = qobject_cast<QListWidget*>(impl_->Control(id)); list && list->item(index))
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
}

void Dialog::SetScrollRange(int id, int min, int max) {
  if (auto* bar = qobject_cast<QScrollBar*>(impl_->Control(id))) bar->setRange(min, max);
}

void Dialog::SetScrollPos(int id, int position) {
  // Does not call OnHScroll, since setting the value triggers no slider action.
  if (auto* bar = qobject_cast<QScrollBar*>(impl_->Control(id))) bar->setValue(position);
}

int Dialog::ScrollPos(int id) const {
  auto* bar = qobject_cast<QScrollBar*>(impl_->Control(id));
  return bar == nullptr ? 0 : bar->value();
}

void Dialog::SetCaption(std::string_view caption) { impl_->widget->setWindowTitle(ToQt(caption)); }

Rect Dialog::MapDialogRect(Rect u) const {
  const DialogUnits units(impl_->widget->font());
  // Converts the four edges, not a size, with the font BuildDialog measured with, so the result
  // lines up with the controls.
  return {units.X(u.left), units.Y(u.top), units.X(u.right), units.Y(u.bottom)};
}

void Dialog::InvertRect(Rect pixels) {
  // Made on first use and kept, because the overlay remembers which areas are inverted. It is a
  // child of the dialog widget, which deletes it.
  if (impl_->invert_overlay == nullptr) impl_->invert_overlay = new InvertOverlay(impl_->widget.get());
  static_cast<InvertOverlay*>(impl_->invert_overlay)
      ->Toggle(QRect(pixels.left, pixels.top, pixels.Width(), pixels.Height()));
}

Rect Dialog::WindowRect() const {
  const QRect frame = impl_->widget->frameGeometry();
  // QRect's right() is left + width - 1, so the edges are computed from the sizes: a frame at 40
  // that is 100 wide ends at 140, not 139.
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void Dialog::MoveTo(Point screen) { impl_->widget->move(screen.x, screen.y); }

void Dialog::End(int code) {
  // The first call decides the code, and later ones are ignored.
  if (impl_->ended) return;
  // Set before done, so that signals sent while the dialog closes no longer reach the handler.
  impl_->ended = true;
  impl_->code = code;
  // A dialog ended in OnInit is not visible yet. Recording the code is enough then, because
  // DialogBox and ModelessDialog::Create check Ended before showing it.
  if (impl_->widget->isVisible()) impl_->widget->done(code);
}

bool Dialog::Ended() const { return impl_->ended; }

const DialogTemplate& Dialog::Template() const { return impl_->dialog_template; }

int DialogBox(const DialogTemplate& dialog_template, const Window* owner, DialogHandler& handler) {
  internal::Context& context = internal::GetContext();
  const std::string& name = dialog_template.name;
  if (const auto failing = context.failing_dialogs.find(name); failing != context.failing_dialogs.end()) {
    // The entry is used up, so a request to fail affects one opening and the handler is not called
    // for it.
    context.failing_dialogs.erase(failing);
    context.dialogs.push_back({name, -1, false});
    return -1;
  }
  std::unique_ptr<Dialog> dialog = BuildDialog(dialog_template, owner, handler);
  bool scripted = false;
  // A dialog that ended in OnInit skips the event loop. Its script is not taken either, and stays
  // queued for the next opening under this name.
  if (!dialog->Ended()) {
    if (context.automation) {
      // Queued now, but runs once exec below has started its event loop. The captured locals stay
      // alive because exec does not return before the dialog ends.
      QTimer::singleShot(0, dialog->impl().widget.get(), [&] {
        auto& scripts = context.dialog_scripts[name];
        if (!scripts.empty()) {
          const automation::DialogScript script = std::move(scripts.front());
          // Removed before the script runs, so a dialog of the same name opened from within it
          // takes the next script.
          scripts.pop_front();
          scripted = true;
          automation::DialogDriver driver(*dialog);
          script(driver);
        }
        // Nobody is there to close an automated dialog. If the script left it open, or there was
        // none, the handler is asked to close it, and End follows if it declines.
        if (!dialog->Ended()) handler.OnClose(*dialog);
        if (!dialog->Ended()) dialog->End(kIdCancel);
      });
    }
    dialog->impl().widget->setModal(true);
    dialog->impl().widget->exec();
  }
  // Read from Impl, not from exec, so that it also holds for a dialog that was never shown.
  const int code = dialog->impl().code;
  if (context.automation) context.dialogs.push_back({name, code, scripted});
  return code;
}

std::unique_ptr<ModelessDialog> ModelessDialog::Create(const DialogTemplate& dialog_template, const Window* owner,
                                                       DialogHandler& handler) {
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<ModelessDialog> modeless(new ModelessDialog());
  modeless->dialog_ = BuildDialog(dialog_template, owner, handler);
  // OnInit may have ended the dialog already, in which case it is not shown.
  if (!modeless->dialog_->Ended()) modeless->dialog_->impl().widget->show();
  internal::GetContext().modeless_dialogs.push_back(modeless->dialog_.get());
  return modeless;
}

ModelessDialog::~ModelessDialog() {
  std::vector<Dialog*>& open = internal::GetContext().modeless_dialogs;
  // Takes the pointer off the shared list while the dialog still exists; dialog_ is destroyed
  // after this body.
  std::erase(open, dialog_.get());
}

void ModelessDialog::Show(bool visible) {
  // An ended dialog cannot be brought back.
  if (!dialog_->Ended()) dialog_->impl().widget->setVisible(visible);
}

bool ModelessDialog::IsVisible() const { return dialog_->impl().widget->isVisible(); }

Dialog& ModelessDialog::dialog() { return *dialog_; }

// Differs from IsVisible: a dialog hidden with Show(false) is still open.
bool ModelessDialog::IsOpen() const { return !dialog_->Ended(); }

}  // namespace platform
