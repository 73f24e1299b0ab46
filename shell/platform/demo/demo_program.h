// A small program on the platform layer that shows its classic behaviour: a
// window with a menu, a dialog checked on every change that closes itself on
// a bad value and is reopened by its driver, and a synchronous drawing loop
// that Escape interrupts.
#pragma once

#include <memory>
#include <string>

#include "shell/platform/dialog.h"
#include "shell/platform/window.h"

namespace platform_demo {

enum Command : int {
  kSettings = 201,
  kDraw = 202,
  kExit = 203,
};

enum Control : int {
  kLinesField = 301,
  kOkButton = 302,
};

// Why the settings dialog closed itself.
enum class SettingsState { kClosed = 0, kRejected = 1, kOk = 2 };

class DemoProgram : public platform::WindowHandler, public platform::DialogHandler {
 public:
  // Creates and shows the main window.
  bool Start();
  platform::Window& window() { return *window_; }

  std::string lines_text = "100";  // what the dialog shows
  std::string lines_backup = "100";
  int lines = 100;
  int lines_drawn = 0;
  bool interrupted = false;

  // Window procedure.
  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnDestroy(platform::Window& window) override;
  // Dialog procedure.
  void OnInit(platform::Dialog& dialog) override;
  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override;
  void OnClose(platform::Dialog& dialog) override;
  // The window keeps its own close handler.
  using platform::WindowHandler::OnClose;

 private:
  void Settings();
  void Draw();

  std::unique_ptr<platform::Window> window_;
  SettingsState settings_state_ = SettingsState::kClosed;
};

}  // namespace platform_demo
