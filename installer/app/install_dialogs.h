// The installer's dialog templates (dialog units), their names for the
// automation interface and their control ids, and how every dialog opens:
// captioned with the product's name, centred on the screen with its top at a
// third of the space left, the conflict dialogs with the default beep.
#pragma once

#include <string_view>

#include "shell/platform/dialog.h"

namespace installer {

enum InstallControl : int {
  kOk = 1,
  kCancel = 2,
  kContinue = 1,
  kExit = 2,
  kDestinationField = 101,   // dialog 2
  kDiskLabel = 102,          // dialog 3
  kDiskPathField = 105,
  kPercentText = 100,        // dialog 4
  kStatusLine = 103,
  kDetailLine = 104,
  kSameName = 100,           // dialog 5
  kSameNameRecommended = 101,
  kSameNameCurrent = 102,
  kOverwrite = 105,
  kDoNotInstall = 106,
  kAbortInstallation = 107,
  kInUsePath = 100,          // dialog 6
  kInUseAbort = 3,
  kInUseRetry = 4,
  kInUseSkip = 5,
  kMismatchReason = 100,     // dialog 7
  kExistingList = 101,
  kNewList = 102,
  kMismatchAbort = 3,
  kInstallNew = 6,
  kKeepExisting = 7,
  kGroupField = 106,         // dialog 8
};

const platform::DialogTemplate& StartingDialog();     // 1
const platform::DialogTemplate& ReadyDialog();        // 13
const platform::DialogTemplate& DestinationDialog();  // 2
const platform::DialogTemplate& DiskDialog();         // 3
const platform::DialogTemplate& ProgressDialog();     // 4
const platform::DialogTemplate& SameNameDialog();     // 5
const platform::DialogTemplate& InUseDialog();        // 6
const platform::DialogTemplate& MismatchDialog();     // 7
const platform::DialogTemplate& GroupDialog();        // 8

// The progress meter inside dialog 4, in dialog units.
inline constexpr platform::Rect kMeterUnits{16, 32, 172, 44};

// Captions `dialog` with `caption` (UTF-8) and places it on the screen.
void PlaceDialog(platform::Dialog& dialog, std::string_view caption);

// DialogBox with PlaceDialog done before the handler's OnInit sees it, and
// the default beep first when `beep`.
int ShowInstallDialog(const platform::DialogTemplate& dialog_template, platform::DialogHandler& handler,
                      std::string_view caption, bool beep = false);

}  // namespace installer
