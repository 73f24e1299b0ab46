// SNAPIMG's window procedure: the "Capture" window with its menu, the
// language and help commands, capture mode with the rubber band, the image
// fitted to the window, and the clean-up at exit.
#pragma once

#include <memory>
#include <utility>

#include "capture/snapimg_state.h"
#include "capture/snapimg_texts.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/message_box.h"
#include "shell/platform/printing.h"
#include "shell/platform/window.h"

namespace snapimg {

// Handles what comes for `milliseconds`, as a window settles after a move.
void SettleFor(int milliseconds);

class SnapImgProgram : public platform::WindowHandler {
 public:
  explicit SnapImgProgram(shell::ScreenSaverSwitch screen_saver = shell::DesktopScreenSaver())
      : screen_saver_(std::move(screen_saver)) {}
  // Creates and shows the window.
  bool Start();
  platform::Window& window() { return *window_; }
  const SnapImgTexts& texts() const { return TextsFor(state.japanese_ui); }
  // SM_CXMIN - 2 SM_CXFRAME: the narrowest client a window has.
  static int MinClientWidth();

  SnapImgState state;

  void OnCreate(platform::Window& window) override;
  void OnPaint(platform::Window& window) override;
  void OnSize(platform::Window& window, platform::Size client, bool minimized) override;
  void OnCommand(platform::Window& window, int id, int notification) override;
  void OnInitMenu(platform::Window& window) override;
  void OnSetCursor(platform::Window& window) override;
  void OnMouseDown(platform::Window& window, platform::Point p, platform::MouseButton button) override;
  void OnMouseMove(platform::Window& window, platform::Point p) override;
  void OnMouseUp(platform::Window& window, platform::Point p, platform::MouseButton button) override;
  void OnDestroy(platform::Window& window) override;

  // Takes `picture` as the image, shown 1:1 in a window whose client area
  // is its size (or the minimum width), as a finished capture or paste does.
  void ShowNewImage(platform::Surface picture, int source);
  void ReleaseImage();
  // The image at its displayed size, which every export writes.
  platform::Surface DisplayedPicture() const;
  // Moves the window (same top-left corner) to a client area of `client`.
  void SizeClientTo(platform::Size client);
  void ShowMessage(const Message& message, platform::MessageIcon icon) const;
  // Lets the mouse go and ends capture mode.
  void LeaveCaptureMode();

 private:
  void Capture();
  void FinishCapture(platform::Point release);
  void Language();
  void Exit();
  // icon_sized and the colour test, from the displayed size.
  void UpdateIconFlags();
  platform::Point ToScreen(platform::Point client) const;

  shell::ScreenSaverSwitch screen_saver_;
  std::unique_ptr<platform::Window> window_;
  platform::PrintSetup print_setup_;
  platform::Point capture_origin_;  // the client origin on the screen when capture mode started
  bool cleaned_up_ = false;
};

}  // namespace snapimg
