// The language of the icon-bar hints: detected from the system's code page
// at start and chosen by the user in "LANGSELECT_DLG".
#pragma once

#include "shell/frame/simulator_description.h"

namespace platform {
class Window;
}

namespace shell {

// True when "system.ini" [boot.description] codepage is 932; without the
// key, the Japanese font's presence decides the default.
bool DetectJapaneseSystem();

// "MS Windows in Use": a click on a radio button takes effect at once.
void LanguageDialog(const platform::Window& window, const LanguageControls& controls, bool& japanese_ui);

}  // namespace shell
