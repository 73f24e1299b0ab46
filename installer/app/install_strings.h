// The installer's string table and its message boxes, captioned "Install".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/platform/message_box.h"

namespace installer {

enum StringId : int {
  kCannotInitialize = 1001,
  kInsufficientMemory = 1002,
  kScriptNotFound = 1003,
  kNotEnoughSpace = 1004,
  kNotInstalled = 1005,
  kInstalledWithGroup = 1006,
  kInstalledWithoutGroup = 1007,
  kCannotCreateDirectory = 1008,
  kConfirmCancel = 1009,
  kFileInUse = 1010,
  kOutOfSpace = 1012,
  kAccessViolation = 1013,
  kSharingViolation = 1014,
  kCannotCreateFile = 1015,
  kCannotDelete = 1016,
  kCannotRename = 1017,
  kOutOfMemory = 1018,
  kCannotReadExisting = 1020,
  kWriteProtected = 1021,
  kMismatch = 1022,
  kSourceOlder = 1023,
  kDifferentLanguage = 1024,
  kDifferentCodePage = 1025,
  kDifferentType = 1026,
  kBeforeGroup = 1027,
  kOldPlatform = 1028,
  kPathTooLong = 1029,
};

inline constexpr char kMessageCaption[] = "Install";

// The text of string `id`; empty for an id not in the table.
std::string_view LoadString(int id);

// `format` with each "%s", "%c", "%ld" or "%lu" replaced by the next argument
// in turn, whole: a long path is never cut.
std::string FormatMessage(std::string_view format, std::initializer_list<std::string_view> arguments);

// Loads string `id`, fills it and shows it in a box captioned "Install";
// returns the button pressed.
int ShowMessage(int id, platform::MessageBoxStyle style, std::initializer_list<std::string_view> arguments = {});

// Message 1009 with Yes/No; true when the user confirms the cancel.
bool ConfirmCancel();

}  // namespace installer
