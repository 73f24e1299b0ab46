/*
 * Builds the installer's message boxes from a fixed table: an id selects a text, the arguments
 * fill its placeholders in order, and the result is shown under the common caption. Numbers are
 * passed as text already converted by the caller, so the placeholder letters only mark a position
 * and its length. The table is constant and the functions keep no state between calls.
 */
#include "installer/app/install_strings.h"

#include <array>
#include <utility>

namespace installer {
namespace {

using platform::MessageBoxStyle;

// Message 1004 names the destination directory where the classic text named
// a drive letter: a Linux file system has none.
constexpr std::array<std::pair<int, std::string_view>, 27> kStrings = {{
    {kCannotInitialize, "Cannot initialize Install."},
    {kInsufficientMemory, "Insufficient memory to run Install.  Close some applications and try again."},
    {kScriptNotFound, "The %s file cannot be found.  Please verify the distribution diskette."},
    {kNotEnoughSpace,
     "The file system of %s contains %luK of free disk space.  Install requires a minimum of %luK.  "
     "Please select another directory."},
    {kNotInstalled,
     "The software has not been successfully installed.  You must run Install again before using the software."},
    {kInstalledWithGroup,
     "Install has installed the software successfully and added the application(s) to the Program Manager."},
    {kInstalledWithoutGroup,
     "Install has installed the software successfully but could not add the application(s) to the Program "
     "Manager."},
    {kCannotCreateDirectory, "The %s directory cannot be created.  Enter another directory or try another drive."},
    {kConfirmCancel, "Install has not completed installing the software.  Are you sure you want to cancel?"},
    {kFileInUse, "%s is in use."},
    {kOutOfSpace, "Insufficient space on destination drive."},
    {kAccessViolation, "An access violation occurred."},
    {kSharingViolation, "A sharing violation occurred."},
    {kCannotCreateFile, "The new file could not be created on the destination drive."},
    {kCannotDelete, "The existing file or temporary file could not be deleted."},
    {kCannotRename, "The temporary file cannot be renamed."},
    {kOutOfMemory, "Insufficient memory to install file."},
    {kCannotReadExisting, "The existing file cannot be read."},
    {kWriteProtected, "The existing file is write protected."},
    {kMismatch, "Existing file and new file mismatch."},
    {kSourceOlder, "The new file is older than the existing file."},
    {kDifferentLanguage, "Existing and new files are different languages."},
    {kDifferentCodePage, "Existing and new files are different code pages."},
    {kDifferentType, "Existing and new files are different types."},
    {kBeforeGroup,
     "Press OK button.  Then, wait several seconds before the application(s) are added to the Program Manager, "
     "even if a successful message appears."},
    {kOldPlatform, "The version of Windows is older than 3.1."},
    {kPathTooLong, "The %s path is too long.  Enter a shorter path."},
}};

}  // namespace

// The result points into string literals and stays valid for the whole run. The table's size is
// part of its type, so a new entry needs the count raised too.
std::string_view LoadString(int id) {
  for (const auto& [string_id, text] : kStrings)
    if (string_id == id) return text;
  return {};
}

// For "%s contains %luK" with "/opt" and "5" the result is "/opt contains 5K". Inserted text is
// not scanned again, so a "%s" inside a path stays as it is. Surplus arguments are ignored.
std::string FormatMessage(std::string_view format, std::initializer_list<std::string_view> arguments) {
  std::string text;
  auto next = arguments.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A "%" at the very end, or before any other letter, has no length set below and is copied as
    // an ordinary character.
    if (format[i] == '%' && i + 1 < format.size()) {
      std::size_t length = 0;
      if (format[i + 1] == 's' || format[i + 1] == 'c') length = 2;
      else if (format.substr(i + 1, 2) == "ld" || format.substr(i + 1, 2) == "lu") length = 3;
      if (length != 0) {
        // With no argument left the placeholder is dropped, and the list is never read past its
        // end.
        if (next != arguments.end()) text += *next++;
        // The loop adds the last step itself: "%lu" has length 3, so 2 is added here and 1 by the
        // loop.
        i += length - 1;
        continue;
      }
    }
    text += format[i];
  }
  return text;
}

// The box has no owner window. The arguments are views, so the strings behind them need to last
// only until the box is closed, which temporaries in the call do.
int ShowMessage(int id, MessageBoxStyle style, std::initializer_list<std::string_view> arguments) {
  return platform::MessageBox(nullptr, FormatMessage(LoadString(id), arguments), kMessageCaption, style);
}

// Any answer other than Yes means the installation goes on.
bool ConfirmCancel() {
  return ShowMessage(kConfirmCancel, {platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion}) ==
         platform::kIdYes;
}

}  // namespace installer
