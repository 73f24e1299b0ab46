// The screen-saver switch, kept by the desktop's screen-saver inhibition
// service, and the desktop wallpaper setting of the user profile.
#pragma once

#include <string_view>

namespace platform {

// True when a screen-saver service answers on the session bus and this
// program has not switched it off. Without a session bus: false, at once.
bool IsScreenSaveActive();

// Switching off asks the service to inhibit the screen saver until this
// program switches it on again or ends. False when no service answers.
bool SetScreenSaveActive(bool active);

// Records the wallpaper's file name as win.ini [Desktop] Wallpaper, where
// the programs read it with GetProfileString. The desktop itself is left as
// it is.
bool SetDeskWallpaper(std::string_view file_name);

}  // namespace platform
