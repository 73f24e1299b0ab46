// The main window every simulator presents: menu, icon bar with hints,
// start-up picture until the first plot, repaints from the off-screen image,
// and the shared commands (Save As, Copy, printing, tools, language, help,
// exit). The simulator's own commands go to its SimulatorProgram.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/frame/hint.h"
#include "shell/frame/icon_bar.h"
#include "shell/frame/simulator_description.h"
#include "shell/image/offscreen_image.h"
#include "shell/platform/printing.h"
#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace shell {

class SimulatorFrame;

// The commands of the frame's menu that belong to the simulator itself.
class SimulatorProgram {
 public:
  virtual ~SimulatorProgram() = default;
  virtual void OnProgramCommand(SimulatorFrame& frame, int id) = 0;
};

// The screen-saver switch; tests replace the desktop's.
struct ScreenSaverSwitch {
  std::function<bool()> is_active;
  std::function<bool(bool)> set_active;
};
ScreenSaverSwitch DesktopScreenSaver();

class SimulatorFrame : public platform::WindowHandler {
 public:
  SimulatorFrame(const SimulatorDescription& description, SimulatorProgram* program = nullptr,
                 ScreenSaverSwitch screen_saver = DesktopScreenSaver());
  ~SimulatorFrame() override;

  // Creates and shows the main window, 90 percent of the screen, and the icon
  // bar. False when either cannot be created.
  bool Create();
  platform::Window& window() { return *window_; }
  const SimulatorDescription& description() const { return description_; }
  IconBar& icon_bar() { return *icon_bar_; }

  // A drawing starts: the off-screen image or the start-up picture is given
  // up, the window is erased and the plot exists from now on.
  void BeginPlot();
  // A drawing is finished: the window repaints from it from now on.
  void EndPlot();

  // Runs once, from Exit or from the window's destruction: gives up the
  // images, restores the screen saver and ends the message loop with 0.
  void CleanUp();

  bool plot_exists = false;
  bool repaint_suppressed = false;
  bool japanese_ui = false;
  bool screensaver_was_active = false;
  int print_zoom = 100;
  std::string hint_text;  // the last hint drawn
  OffscreenImage offscreen;

  void OnCreate(platform::Window& window) override;
  void OnPaint(platform::Window& window) override;
  void OnMove(platform::Window& window, platform::Point client_origin) override;
  void OnSize(platform::Window& window, platform::Size client, bool minimized) override;
  void OnSetCursor(platform::Window& window) override;
  void OnInitMenu(platform::Window& window) override;
  void OnMenuSelect(platform::Window& window, int id) override;
  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnDestroy(platform::Window& window) override;

 private:
  void DrawStartupPicture(platform::Window& window, bool centred_always);
  void RepaintPlot(platform::Window& window);
  bool FrameCommand(int id);
  void SaveAs();
  void Copy();
  void Print();
  void PrintZoom();
  void PrinterSetupCommand();
  void Language();

  const SimulatorDescription& description_;
  SimulatorProgram* program_;
  ScreenSaverSwitch screen_saver_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<IconBar> icon_bar_;
  std::optional<platform::Surface> startup_picture_;
  platform::PrintSetup print_setup_;
  platform::Size screen_;
  bool cleaned_up_ = false;
};

}  // namespace shell
