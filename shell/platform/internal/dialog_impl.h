// Inside the platform layer only: the Qt side of a dialog built from a template.
#pragma once

#include <QDialog>
#include <map>
#include <memory>

#include "shell/platform/dialog.h"

class QWidget;

namespace platform {

// Receives the user's ways of closing a dialog and hands them to its procedure.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(Dialog::Impl& impl, QWidget* parent);
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Dialog::Impl& impl_;
};

struct Dialog::Impl {
  const DialogTemplate& dialog_template;
  DialogHandler& handler;
  Dialog* dialog = nullptr;
  std::unique_ptr<TemplateDialog> widget;
  std::map<int, QWidget*> controls;
  std::map<int, ControlKind> kinds;
  QWidget* invert_overlay = nullptr;  // created at the first InvertRect
  bool notifying = false;  // handlers hear of changes once the dialog is initialised
  bool ended = false;
  int code = 0;

  Impl(const DialogTemplate& t, DialogHandler& h) : dialog_template(t), handler(h) {}
  QWidget* Control(int id) const;
  void Notify(int id, DialogNotification notification);
};

// Creates the widgets of `dialog_template` and runs OnInit.
std::unique_ptr<Dialog> BuildDialog(const DialogTemplate& dialog_template, const Window* owner,
                                    DialogHandler& handler);

}  // namespace platform
