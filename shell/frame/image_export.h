// The ways a plot leaves the window as an image: the check that the window
// lies on the screen, Save As to a 16-colour BMP file, and Copy to the
// clipboard.
#pragma once

#include "shell/platform/geometry.h"

namespace platform {
class Window;
}

namespace shell {

// False, after "Set the Window inside the screen!" ("Warning"), when the
// window reaches beyond `screen` (the screen size read at start).
bool CheckWindowInsideScreen(const platform::Window& window, platform::Size screen);

// Asks for a file name and writes the plot below the icon bar as a BMP file,
// with the documented messages on failure. A cancelled dialog does nothing.
void SaveAsBitmap(const platform::Window& window);

// Puts the plot below the icon bar on the clipboard.
void CopyToClipboard(const platform::Window& window);

}  // namespace shell
