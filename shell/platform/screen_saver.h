// The screen-saver switch, kept by the desktop's screen-saver inhibition
// service, and the desktop wallpaper setting of the user profile.
#pragma once

#include <string_view>

namespace platform {

// True when a screen-saver service answers on the session bus, or without
// one when the X server's screen saver has a timeout, and this program has
// not switched it off. Without either: false.
bool IsScreenSaveActive();

// Switching off asks the service to inhibit the screen saver, or else
// suspends the X server's, until this program switches it on again or ends.
// False when neither is there.
bool SetScreenSaveActive(bool active);

// Records the wallpaper's file name as win.ini [Desktop] Wallpaper, where
// the programs read it with GetProfileString. The desktop itself is left as
// it is.
bool SetDeskWallpaper(std::string_view file_name);

}  // namespace platform
