/*
 * Holds the installer's dialog layouts as data and opens them. Each layout is a function-local
 * static handed out by reference, with empty texts where a handler fills in names and paths.
 * ShowInstallDialog wraps the caller's handler in a PlacedDialog, runs the dialog and returns its
 * end code; in between, the wrapper places the window and passes events on. Control ids are reused
 * from dialog to dialog, so an id has a meaning only together with its template.
 */
#include "installer/app/install_dialogs.h"

#include "shell/platform/message_box.h"
#include "shell/platform/system_metrics.h"

namespace installer {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::kCentred;
using platform::kGroup;
using platform::kTabStops;
using platform::kHScroll;

constexpr char kTitle[] = "Windows 3.1 Application Installer";
// The closing lines of dialogs 1 and 13. Icons 10, 11 and 12 are the
// system's computer, disk and folder pictures.
constexpr char kClosing1[] = "Monte Carlo Suite";
constexpr char kClosing2[] = "for electron microscopy";
constexpr char kClosing3[] = "Setup";

// Builds both opening dialogs from one layout. The ready form adds two warning lines and the
// buttons; the other has no button, so the user can't end it with one.
DialogTemplate Starting(bool ready) {
  DialogTemplate t{ready ? "INSTALL_13" : "INSTALL_1", "", 0, 0, 192, 94, {}};
  t.controls = {
      {ControlKind::kIcon, -1, "computer", 8, 8, 20, 20},
      {ControlKind::kStatic, -1, kTitle, 30, 6, 154, 9, kCentred},
      {ControlKind::kStatic, -1, ready ? "Initializing done." : "Initializing...", 30, 15, 154, 9, kCentred},
  };
  if (ready) {
    t.controls.push_back({ControlKind::kStatic, -1, "Close all applications for installation.", 8, 26, 176, 9});
    t.controls.push_back(
        {ControlKind::kStatic, -1, "If some applications still open, exit and try again!", 8, 34, 176, 17});
  }
  // Leaves room for the warnings, which end at 51. The closing lines then stand at 52, 60 and 68
  // and end at 76, just above the buttons at 78; without warnings they start at 40.
  const int closing_top = ready ? 52 : 40;
  t.controls.push_back({ControlKind::kStatic, -1, kClosing1, 8, closing_top, 176, 8, kCentred});
  t.controls.push_back({ControlKind::kStatic, -1, kClosing2, 8, closing_top + 8, 176, 8, kCentred});
  t.controls.push_back({ControlKind::kStatic, -1, kClosing3, 8, closing_top + 16, 176, 8, kCentred});
  if (ready) {
    // kContinue and kExit have the values of kOk and kCancel, 1 and 2, so code that tests for
    // either pair works here.
    t.controls.push_back({ControlKind::kDefaultButton, kContinue, "&Continue", 40, 78, 50, 14});
    t.controls.push_back({ControlKind::kButton, kExit, "&Exit", 102, 78, 50, 14});
  }
  return t;
}

}  // namespace

const DialogTemplate& StartingDialog() {
  // Built on the first call and kept until the program ends, so the reference stays valid for
  // callers that hold on to it.
  static const DialogTemplate t = Starting(false);
  return t;
}

const DialogTemplate& ReadyDialog() {
  static const DialogTemplate t = Starting(true);
  return t;
}

const DialogTemplate& DestinationDialog() {
  static const DialogTemplate t{"INSTALL_2", "", 0, 0, 192, 112, {
      {ControlKind::kIcon, -1, "computer", 8, 8, 20, 20},
      {ControlKind::kStatic, -1, "The application will be installed into the following directory.", 32, 8, 152, 18},
      {ControlKind::kStatic, -1,
       "If you want to install the application in a different directory and/or drive, type the name of the new "
       "path below.", 32, 30, 152, 34},
      {ControlKind::kEdit, kDestinationField, "", 8, 68, 176, 12},
      {ControlKind::kDefaultButton, kOk, "&OK", 40, 90, 50, 14},
      {ControlKind::kButton, kCancel, "&Cancel", 102, 90, 50, 14},
  }};
  return t;
}

const DialogTemplate& DiskDialog() {
  // The label text is a default: DiskHandler replaces it in OnInit with the label from the script.
  static const DialogTemplate t{"INSTALL_3", "", 0, 0, 192, 72, {
      {ControlKind::kIcon, -1, "disk", 8, 8, 20, 20},
      {ControlKind::kStatic, -1, "Install needs the following disk.", 32, 8, 152, 9},
      {ControlKind::kStatic, kDiskLabel, "Application diskette :", 32, 20, 152, 9},
      {ControlKind::kEdit, kDiskPathField, "", 8, 34, 176, 12},
      {ControlKind::kDefaultButton, kOk, "&OK", 40, 52, 50, 14},
      {ControlKind::kButton, kCancel, "&Cancel", 102, 52, 50, 14},
  }};
  return t;
}

const DialogTemplate& ProgressDialog() {
  // Cancel is the default button, so Enter cancels. The percent text, at 84 to 100 across and 34
  // to 43 down, lies inside the frame and shares that area with the meter.
  static const DialogTemplate t{"INSTALL_4", "", 0, 0, 192, 112, {
      {ControlKind::kStatic, kStatusLine, "", 16, 8, 160, 9},
      {ControlKind::kStatic, kDetailLine, "", 16, 19, 160, 9},
      {ControlKind::kFrame, -1, "", 16, 32, 158, 12},
      {ControlKind::kStatic, kPercentText, "", 84, 34, 16, 9, kCentred},
      {ControlKind::kStatic, -1, "The meter indicates percent of file copy progress", 4, 52, 184, 18, kCentred},
      {ControlKind::kStatic, -1, "in number of files.", 4, 70, 184, 9, kCentred},
      {ControlKind::kDefaultButton, kCancel, "&Cancel", 71, 86, 50, 14},
  }};
  return t;
}

// Wider than the classic 220 units: this system's dialog font sets the
// radio buttons' texts, which do not wrap, wider than the classic font did.
const DialogTemplate& SameNameDialog() {
  // The three radio ids, 105 to 107, run without a gap because ChoiceHandler checks and recognises
  // them as a range. kGroup on the first one opens the group. There is no Cancel: the last choice
  // serves for that.
  static const DialogTemplate t{"INSTALL_5", "", 0, 0, 250, 150, {
      {ControlKind::kStatic, -1, "Installing file :", 8, 8, 80, 9},
      {ControlKind::kStatic, kSameName, "", 90, 8, 152, 9},
      {ControlKind::kStatic, -1, "Installing directory :", 8, 20, 80, 9},
      {ControlKind::kStatic, kSameNameRecommended, "", 90, 20, 152, 18},
      {ControlKind::kStatic, -1, "A file with same name exists in the following directory :", 8, 42, 238, 9},
      {ControlKind::kStatic, kSameNameCurrent, "", 16, 53, 226, 18},
      {ControlKind::kAutoRadio, kOverwrite, "Install a new file by overwriting to the existing file (&k).", 8, 76,
       238, 10, kGroup},
      {ControlKind::kAutoRadio, kDoNotInstall, "Do not install the new file (&n).", 8, 90, 238, 10},
      {ControlKind::kAutoRadio, kAbortInstallation, "Abort the installation (&A).", 8, 104, 238, 10},
      {ControlKind::kDefaultButton, kOk, "&OK", 100, 126, 50, 14},
  }};
  return t;
}

const DialogTemplate& InUseDialog() {
  // Here the ids don't follow the order on the screen: abort is 3 but stands last, retry is 4 and
  // skip is 5. The range 3 to 5 still has no gap, which is what the handler needs.
  static const DialogTemplate t{"INSTALL_6", "", 0, 0, 245, 170, {
      {ControlKind::kStatic, -1, "Install cannot install the following file because it is in use :", 4, 6, 239, 17},
      {ControlKind::kStatic, kInUsePath, "", 8, 20, 229, 18, kCentred},
      {ControlKind::kStatic, -1, "Select one of the following options :", 8, 42, 229, 9},
      {ControlKind::kAutoRadio, kInUseRetry, "Attempt to install the file again (A&).", 8, 56, 229, 10, kGroup},
      {ControlKind::kStatic, -1, "Close other applications using this file and attempt to install the file again.",
       20, 67, 217, 16},
      {ControlKind::kAutoRadio, kInUseSkip, "Do not install this file (&D).", 8, 86, 229, 10},
      {ControlKind::kStatic, -1, "Install will not install this file.  Run Install again or install the file manually.",
       20, 97, 217, 16},
      {ControlKind::kAutoRadio, kInUseAbort, "Abort the installation (&A).", 8, 116, 229, 10},
      {ControlKind::kStatic, -1, "Terminate the installation.  Run Install again to use the software.", 20, 127, 217,
       16},
      {ControlKind::kDefaultButton, kOk, "&OK", 97, 148, 50, 14},
  }};
  return t;
}

const DialogTemplate& MismatchDialog() {
  // Push buttons take the place of radio buttons and OK, and their ids are the answers
  // InstallOneFile compares. The lists get tab stops for columns and a horizontal scroll bar for
  // lines wider than the box.
  static const DialogTemplate t{"INSTALL_7", "", 0, 0, 244, 164, {
      {ControlKind::kStatic, kMismatchReason, "", 8, 6, 228, 9, kCentred},
      {ControlKind::kStatic, -1, "Existing file information (&E) :", 8, 18, 228, 9},
      {ControlKind::kListBox, kExistingList, "", 8, 28, 228, 36, kTabStops | kHScroll},
      {ControlKind::kStatic, -1, "New file information (&N) :", 8, 66, 228, 9},
      {ControlKind::kListBox, kNewList, "", 8, 76, 228, 36, kTabStops | kHScroll},
      {ControlKind::kDefaultButton, kInstallNew, "Install new file (&I).", 62, 116, 120, 14},
      {ControlKind::kButton, kKeepExisting, "Keep existing file (&K).", 62, 132, 120, 14},
      {ControlKind::kButton, kMismatchAbort, "Abort the installation (&A).", 62, 148, 120, 14},
  }};
  return t;
}

const DialogTemplate& GroupDialog() {
  static const DialogTemplate t{"INSTALL_8", "", 0, 0, 202, 130, {
      {ControlKind::kIcon, -1, "folder", 8, 8, 20, 20},
      {ControlKind::kStatic, -1,
       "The program will now install icons in the following Program Manager group, which will be created.", 32, 8,
       162, 26},
      {ControlKind::kStatic, -1,
       "If you want to install the icons in a different group, type the name of the new or existing group below.",
       32, 36, 162, 26},
      {ControlKind::kEdit, kGroupField, "", 8, 66, 186, 12},
      {ControlKind::kStatic, -1, "Do you wish to create the Program Manager group now?", 8, 84, 186, 18},
      {ControlKind::kDefaultButton, kOk, "&OK", 45, 108, 50, 14},
      {ControlKind::kButton, kCancel, "&Cancel", 107, 108, 50, 14},
  }};
  return t;
}

void PlaceDialog(platform::Dialog& dialog, std::string_view caption) {
  dialog.SetCaption(caption);
  // A 400 by 240 frame on a 640 by 480 screen goes to (640 - 400) / 2 = 120 across and (480 - 240)
  // / 3 = 80 down. A frame larger than the screen gets a negative position, so its top left corner
  // lies off the screen.
  const platform::Rect frame = dialog.WindowRect();
  const int screen_width = platform::GetSystemMetrics(platform::SystemMetric::kCxScreen);
  const int screen_height = platform::GetSystemMetrics(platform::SystemMetric::kCyScreen);
  dialog.MoveTo({(screen_width - frame.Width()) / 2, (screen_height - frame.Height()) / 3});
}

namespace {

// Places the dialog before handing it to the program's own procedure.
class PlacedDialog : public platform::DialogHandler {
 public:
  // Keeps a reference and a view, not copies: the handler and the caption's characters have to
  // outlive this object. In ShowInstallDialog they do, since the wrapper lives no longer than the
  // call.
  PlacedDialog(platform::DialogHandler& inner, std::string_view caption) : inner_(inner), caption_(caption) {}
  void OnInit(platform::Dialog& dialog) override {
    // Placing comes first, so a handler that changes the caption or the position in its OnInit has
    // the last word.
    PlaceDialog(dialog, caption_);
    inner_.OnInit(dialog);
  }
  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification n) override {
    inner_.OnCommand(dialog, id, n);
  }
  // Passed on because handlers answer it in their own way; ChoiceHandler turns a close into an
  // abort.
  void OnClose(platform::Dialog& dialog) override { inner_.OnClose(dialog); }

 private:
  platform::DialogHandler& inner_;
  std::string_view caption_;
};

}  // namespace

int ShowInstallDialog(const platform::DialogTemplate& dialog_template, platform::DialogHandler& handler,
                      std::string_view caption, bool beep) {
  if (beep) platform::MessageBeep();
  PlacedDialog placed(handler, caption);
  // `placed` lives on the stack, which is enough because DialogBox returns only when the dialog is
  // over. The code that comes back is the one given to End; the file installer takes -1 for a
  // dialog that gave no answer.
  return platform::DialogBox(dialog_template, nullptr, placed);
}

}  // namespace installer
