// Driving the real windows from tests (and for checking by hand): answers to
// message boxes, scripts for dialogs as they open, Escape presses at a given
// poll, menu choices, clicks and mouse moves as a user makes them.
//
// Once started, automation never lets a test wait for a person: a message box
// nobody answered gets its first button, a dialog nobody scripted is closed
// from its system menu, and both are recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/platform/geometry.h"
#include "shell/platform/message_box.h"

namespace platform {
class Dialog;
class Window;
enum class ScrollAction;
}  // namespace platform

namespace platform::automation {

void Start();
// Boxes and dialogs are shown to the user again.
void Stop();
// Forgets every queued answer and record, and starts programs again instead
// of recording their launches; automation stays on.
void Reset();
// Reset also restores the platform version and the module file name
// (system_info.h) to the real ones.
bool Active();

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  MessageBoxStyle style;
  int answer;
};
// Queues the ButtonId the next message box answers with.
void AnswerNextMessageBox(int button);
const std::vector<MessageBoxRecord>& MessageBoxes();
// The next message box is shown for a moment and photographed as a PNG at
// `png_path` (on a real display or Xvfb) before it is answered.
void PhotographNextMessageBox(std::string png_path);
// The next message box is shown and Escape pressed on it; when that does not
// answer it, the box is answered as any other.
void PressEscapeAtNextMessageBox();
// The next message box is shown modally as the user sees it (on a real
// display or Xvfb, where it takes the activation and the focus); once it is
// up, `action` runs with its outer rectangle on the screen, then the box is
// answered as any other.
void WhileNextMessageBoxShows(std::function<void(Rect frame)> action);

// Acts on an open dialog as a user does.
class DialogDriver {
 public:
  explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}
  // Types `text` over the field's contents key by key: one change per
  // character, each with the text typed so far. Stops when the dialog ends.
  void Type(int id, std::string_view text);
  // Replaces the field's text in one change, as pasting does.
  void Paste(int id, std::string_view text);
  void Click(int id);
  void Select(int id, int index);
  // Works a scroll bar as a click on an arrow or on the track does; the
  // thumb actions drag the thumb to `position` and let it go.
  void Scroll(int id, ScrollAction action, int position = 0);
  void CloseFromSystemMenu();
  std::string Text(int id) const;
  // Where a control is on the screen, for input through the X server.
  Rect ScreenRect(int id) const;
  // Handles events until the dialog is the active window, as it is once a
  // window manager has mapped and focused it; false after `timeout_ms`.
  bool WaitUntilActive(int timeout_ms = 5000);
  bool IsEnabled(int id) const;
  bool IsChecked(int id) const;
  bool Ended() const;
  Dialog& dialog() { return dialog_; }

 private:
  Dialog& dialog_;
};
using DialogScript = std::function<void(DialogDriver&)>;

// Runs `script` on the next dialog of that template name once it has opened.
void OnDialog(std::string template_name, DialogScript script);
// Makes the next dialog of that template name fail to be created.
void FailNextDialog(std::string template_name);

struct DialogRecord {
  std::string name;
  int result;     // what DialogBox returned
  bool scripted;  // false: nobody scripted it and automation closed it
};
const std::vector<DialogRecord>& Dialogs();

// The n-th poll from now (1 = the next one) finds Escape pressed.
void PressEscapeAtPoll(int n);
// At the n-th poll from now the window is asked to close, as its title-bar
// button or the window manager's close key does.
void CloseAtPoll(Window& window, int n);

// The n-th ProcessPendingEvents from now (1 = the next one) runs `action`
// first, as a user acting while a long step pumps its messages.
void AtPendingEvents(int n, std::function<void()> action);

// The open modeless dialog of that template name, newest first; nullptr
// when none is open.
Dialog* FindModelessDialog(std::string_view template_name);

// How many times MessageBeep sounded since the last Reset.
int Beeps();

// Chooses a menu command as a user does: the menu opens (OnInitMenu), the
// item is highlighted (OnMenuSelect) and, when enabled, chosen. Returns
// whether it was enabled.
bool ChooseMenuItem(Window& window, int id);
// Opens popup `index` (0 = the first) of the window's menu bar as a click on
// its title does, writes a screenshot of the screen as a PNG at `png_path`
// and closes the popup again. False when there is no such popup or the
// screenshot failed.
bool PhotographMenu(Window& window, int index, const std::string& png_path);
// The title of popup `index` of the window's menu bar (0 = the first, the
// right-aligned ones last) on the screen; nullopt when there is none.
std::optional<Rect> MenuTitleRect(const Window& window, int index);
// Handles events until the window is the active one; false after `timeout_ms`.
bool WaitUntilActive(const Window& window, int timeout_ms = 5000);
// Presses and releases a button of the window's client area.
void ClickButton(Window& window, int id);
// Moves the mouse to a point of the window's client area.
void MoveMouse(Window& window, Point client);
// Presses and releases a key over the window.
void PressKey(Window& window, int virtual_key);

// The colour at `at` of the window's title-bar icon drawn at 32 x 32; nullopt
// when the window has no icon of its own or of the program.
std::optional<std::uint32_t> WindowIconPixel(const Window& window, Point at);

// The colour at `at` of an owner-drawn button of the window, in the picture
// its paint draws now; nullopt when there is no such button or point.
std::optional<std::uint32_t> ControlPixel(const Window& window, int id, Point at);

// Writes what the screen shows as a PNG (meaningful on a real display or Xvfb).
bool SaveScreenshot(const std::string& png_path);

}  // namespace platform::automation
