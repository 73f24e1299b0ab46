// The language of the icon-bar hints: detected from the system's code page
// at start and chosen by the user in "LANGSELECT_DLG".
#pragma once

#include <string>

#include "shell/frame/dialog_failure.h"
#include "shell/frame/simulator_description.h"

namespace platform {
class Window;
}

namespace shell {

// "system.ini" [boot.description] codepage as a number; without the key,
// 932 when the Japanese font can be created, else 437.
int ReadSystemCodePage();

// True when the system's code page is 932.
bool DetectJapaneseSystem();

// The texts of the language dialog, in one language.
struct LanguageDialogTexts {
  std::string template_name = "LANGSELECT_DLG";
  std::string caption = "MS Windows in Use";
  std::string group = "English? Japanese?";
  std::string english = "English";
  std::string japanese = "Japanese";
  std::string font_face;  // empty: the default font
  int font_points = 0;
  DialogFailureText failure;
};

// "MS Windows in Use": a click on a radio button takes effect at once; OK
// takes the selected one, Cancel and closing keep what was clicked.
void LanguageDialog(const platform::Window& window, const LanguageControls& controls, bool& japanese_ui,
                    const LanguageDialogTexts& texts = {});

}  // namespace shell
