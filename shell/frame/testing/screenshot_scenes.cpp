/*
 * Brings a window to a scene and saves the screen to a file, reporting success as a process exit
 * status. Scenes without a dialog settle the event loop and save directly. For a dialog, a script
 * is registered under its template first and the opening command is sent after that; the script
 * takes the picture, closes the dialog and reports back through a bool owned by the caller.
 */
#include "shell/frame/testing/screenshot_scenes.h"

#include <algorithm>
#include <cstdio>

#include "shell/frame/material_dialogs.h"
#include "shell/platform/application.h"
#include "shell/platform/clock.h"

namespace shell::screenshots {

std::optional<SceneArguments> ReadSceneArguments(int argc, char** argv, std::string_view program,
                                                 std::initializer_list<std::string_view> scenes) {
  // argv[1] is read only when exactly two arguments follow the program name.
  const std::string_view scene = argc == 3 ? argv[1] : "";
  if (std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) return SceneArguments{scene, argv[2]};
  std::string names;
  // The separator goes before each name but the first, so scenes a and b print as a|b.
  for (std::string_view s : scenes) names.append(names.empty() ? "" : "|").append(s);
  std::fprintf(stderr, "usage: %.*s %s OUTPUT.png\n", static_cast<int>(program.size()), program.data(),
               names.c_str());
  return std::nullopt;
}

void Settle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

int SaveScreen(const std::string& path) {
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}

int SaveWithMouseAt(platform::Window& window, platform::Point point, const std::string& path) {
  automation::MoveMouse(window, point);
  return SaveScreen(path);
}

void ClickButtons(platform::Window& window, std::initializer_list<int> ids) {
  for (int id : ids) automation::ClickButton(window, id);
}

// The script keeps references to both arguments, so the caller must keep them alive until the
// dialog has run.
automation::DialogScript PhotographAndClose(const std::string& path, bool& saved) {
  return [&path, &saved](automation::DialogDriver& d) {
    Settle();
    saved = automation::SaveScreenshot(path);
    d.CloseFromSystemMenu();
  };
}

int PhotographDialog(platform::Window& window, const char* dialog_template, int command, const std::string& path) {
  bool saved = false;
  // If the dialog never opens, the script never runs, saved stays false and the result is 1.
  automation::OnDialog(dialog_template, PhotographAndClose(path, saved));
  window.SendCommand(command);
  return saved ? 0 : 1;
}

int PhotographLibraryEdit(platform::Window& window, const LibraryDefinition& definition, int command,
                          std::string_view record, const std::string& path) {
  bool saved = false;
  // Both scripts must be in place before the command is sent, because the click on the parameters
  // button here is what leads to the second dialog.
  automation::OnDialog(definition.selection_template, [&definition, record](automation::DialogDriver& d) {
    d.Paste(definition.combo, record);
    d.Click(definition.parameters_button);
  });
  automation::OnDialog(definition.edit_template, PhotographAndClose(path, saved));
  window.SendCommand(command);
  return saved ? 0 : 1;
}

}  // namespace shell::screenshots
