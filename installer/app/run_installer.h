// INSTALL: the whole installation, from the start-up checks to the desktop
// menu group, as a fixed sequence of dialogs driven by "INSTALL.INF" beside
// the installer on the first disk.
#pragma once

#include "installer/app/installer_state.h"

namespace installer {

// Returns 0 in every case.
int RunInstaller(const InstallerOptions& options = {});

// Creates dest_root and the "[DstDirs]" tree one level at a time; 1 done,
// 0 failed (message 1008 shown) or cancelled.
int CreateDirectoryTree(InstallerState& state);

}  // namespace installer
