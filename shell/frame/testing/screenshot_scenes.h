// The scaffold of the screenshot programs: each starts one program on a real
// display (Xvfb in the tests), drives it to a scene through automation and
// writes a screenshot of the screen to the path given. A program's own
// screenshot source keeps only its scenes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shell/platform/automation.h"
#include "shell/platform/window.h"

namespace shell {
struct LibraryDefinition;
}

namespace shell::screenshots {

namespace automation = platform::automation;

// The scene and the output path of "PROGRAM SCENE OUTPUT.png"; none, after a
// usage line on stderr, when the arguments name no scene of `scenes`.
struct SceneArguments {
  std::string_view scene;
  std::string path;
};
std::optional<SceneArguments> ReadSceneArguments(int argc, char** argv, std::string_view program,
                                                 std::initializer_list<std::string_view> scenes);

// Lets the event loop run until the windows have drawn.
void Settle();

// Settles and writes the screenshot; the program's exit status: 0 once written.
int SaveScreen(const std::string& path);

// Settles with the mouse at `point` of `window`, so that its hint shows, and
// writes the screenshot.
int SaveWithMouseAt(platform::Window& window, platform::Point point, const std::string& path);

// Click every control of `ids` in turn.
void ClickButtons(platform::Window& window, std::initializer_list<int> ids);

// Photographs the dialog once it shows, then closes it; `saved` tells whether
// the screenshot was written.
automation::DialogScript PhotographAndClose(const std::string& path, bool& saved);

// Photographs the dialog `dialog_template` that `command` of `window` opens.
int PhotographDialog(platform::Window& window, const char* dialog_template, int command, const std::string& path);

// Photographs the edit dialog of a library, reached through its selection's
// "Parameters" with `record` chosen; `command` opens the selection.
int PhotographLibraryEdit(platform::Window& window, const LibraryDefinition& definition, int command,
                          std::string_view record, const std::string& path);

}  // namespace shell::screenshots
