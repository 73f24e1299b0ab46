// Modal and modeless dialogs built from templates. The dialog procedure gets
// an init call, a command for every change of a field (typed or set by the
// program) and for its focus changes, and can end the dialog from inside any
// of its handlers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/platform/dialog_template.h"
#include "shell/platform/geometry.h"

namespace platform {

class Dialog;
class Window;

// Notification codes of OnCommand.
enum class DialogNotification {
  kClicked,     // a button was pressed
  kChange,      // an edit field's text changed, typed or set by the program
  kSetFocus,    // a field got the focus from another control of the dialog
  kKillFocus,   // a field gave it to another control (not to another window)
  kSelChange,   // a combo or list box selection changed
  kEditChange,  // the edit text of a combo box changed
  kDoubleClick, // a list box item was double-clicked
  kScrolled,    // a list box scrolled to another top line
};

enum class ScrollAction { kLineLeft, kLineRight, kPageLeft, kPageRight, kThumbTrack, kThumbPosition, kEnd };

class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  virtual void OnInit(Dialog&) {}
  virtual void OnCommand(Dialog&, int /*id*/, DialogNotification) {}
  virtual void OnHScroll(Dialog&, int /*id*/, ScrollAction, int /*position*/) {}
  // Closed from its system menu; by default the dialog ends with kIdCancel (2).
  virtual void OnClose(Dialog& dialog);
};

class Dialog {
 public:
  // Text of a field, at most max_chars characters.
  std::string GetItemText(int id, int max_chars = 255) const;
  // Sets a field's text; an edit field notifies kChange as if typed.
  void SetItemText(int id, std::string_view text);
  void LimitText(int id, int max_chars);
  void EnableItem(int id, bool enabled);
  bool IsItemEnabled(int id) const;
  void SetFocus(int id);
  // Checks `id` and clears the other radio buttons from first to last.
  void CheckRadioButton(int first, int last, int id);
  void CheckButton(int id, bool checked);
  bool IsButtonChecked(int id) const;

  // Combo and list boxes.
  void AddString(int id, std::string_view text);
  void ResetContent(int id);
  int Count(int id) const;
  std::string ItemString(int id, int index) const;
  int CurrentSelection(int id) const;  // -1 for none
  void SetCurrentSelection(int id, int index);
  void SetTabStops(int id, int dialog_units);
  void SetHorizontalExtent(int id, int pixels);
  int TopIndex(int id) const;
  void SetTopIndex(int id, int index);

  // Horizontal scroll bars.
  void SetScrollRange(int id, int min, int max);
  void SetScrollPos(int id, int position);
  int ScrollPos(int id) const;

  void SetCaption(std::string_view caption);
  // A rectangle in dialog units converted to pixels of the dialog's client area.
  Rect MapDialogRect(Rect dialog_units) const;
  // Inverts the colours of a rectangle of the client area (pixels) on top of
  // the controls; inverting it again restores them. Controls repainted below
  // stay inverted.
  void InvertRect(Rect pixels);
  // Outer rectangle on the screen, and a move of its top-left corner.
  Rect WindowRect() const;
  void MoveTo(Point screen);

  // Ends the dialog: DialogBox returns `code` once the current handler returns.
  void End(int code);
  bool Ended() const;
  const DialogTemplate& Template() const;

  struct Impl;
  explicit Dialog(std::unique_ptr<Impl> impl);
  ~Dialog();
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Runs the dialog modally over `owner` and returns the code it ended with,
// or -1 when it cannot be created.
int DialogBox(const DialogTemplate& dialog_template, const Window* owner, DialogHandler& handler);

// A modeless dialog: shown until it ends itself or is destroyed.
class ModelessDialog {
 public:
  static std::unique_ptr<ModelessDialog> Create(const DialogTemplate& dialog_template, const Window* owner,
                                                DialogHandler& handler);
  ~ModelessDialog();
  Dialog& dialog();
  bool IsOpen() const;
  void Show(bool visible);
  bool IsVisible() const;

 private:
  ModelessDialog() = default;
  std::unique_ptr<Dialog> dialog_;
};

}  // namespace platform
