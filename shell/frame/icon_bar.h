// The icon bar: a child strip along the top of the main window's client
// area with owner-drawn picture buttons that send the main window commands,
// and the hint column drawn over its filler.
#pragma once

#include <memory>

#include "shell/frame/hint.h"
#include "shell/frame/simulator_description.h"
#include "shell/platform/window.h"

namespace shell {

class IconBar : public platform::WindowHandler {
 public:
  IconBar(const SimulatorDescription& description, platform::Window& main_window);

  // Creates the bar, screen-wide, at the top of the main window, and shows it.
  bool Create();
  platform::Window& window() { return *window_; }
  // Rows 0 to Height() - 1 of the client area.
  static int Height();
  // The bar follows the main window's client width.
  void Resize(int client_width);

  // Enables the buttons that work once a plot exists.
  void EnablePlotButtons();
  void ShowHint(const HintStrip& strip);
  const HintStrip& hint() const { return hint_; }

  void OnCreate(platform::Window& window) override;
  void OnDrawItem(platform::Window& window, const platform::DrawItem& item) override;
  void OnCommand(platform::Window& window, int id, int notification) override;

 private:
  const IconBarButton* Button(int id) const;
  // The button whose columns hold the hint.
  const IconBarButton* HintHolder() const;

  const SimulatorDescription& description_;
  platform::Window& main_window_;
  std::unique_ptr<platform::Window> window_;
  int screen_width_ = 0;
  HintStrip hint_;
};

}  // namespace shell
