// The file installation step: every "[Files]" entry in script order through
// the version library's find and install services, each answer turned into
// a decision, with the disk prompt and the three conflict dialogs.
#pragma once

#include <cstdint>
#include <string>

#include "installer/app/installer_state.h"

namespace installer {

enum class FileDecision { kInstall, kInstalled, kSkip, kAbort, kNeedDisk };

// 1 when every file was installed or skipped, 0 when the user aborted or
// cancelled. Each installed file's installed_dir is set.
int InstallAllFiles(InstallerState& state);

// The message id of an install answer's error bits (the last of the list
// that is set wins), 0 for none.
int InstallErrorMessage(std::uint32_t bits);

// The reason line of dialog 7 for a mismatch answer.
int MismatchReason(std::uint32_t bits);

}  // namespace installer
