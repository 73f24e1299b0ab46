// SNAPIMG's program-wide state: the image held and how it is shown, the
// capture in progress, the language, and what start-up switched off.
#pragma once

#include <optional>
#include <string>

#include "shell/platform/geometry.h"
#include "shell/platform/surface.h"

namespace snapimg {

enum ImageSource : int { kNoImage = 0, kCaptured = 1, kPasted = 2 };

struct SnapImgState {
  int image_source = kNoImage;
  std::optional<platform::Surface> image;  // iw x ih, while image_source is not kNoImage
  platform::Size displayed;                // dw x dh: where the image was last drawn

  bool capture_mode = false;
  bool dragging = false;
  platform::Point press_point;    // client coordinates, also outside the window
  platform::Point current_point;
  platform::Rect saved_window;  // when capture mode started
  platform::Rect saved_client;

  bool icon_sized = false;  // the displayed image is exactly 32 x 32
  bool icon_256 = false;    // ... and needs more than the 16 standard colours

  bool japanese_ui = false;
  bool other_codepage = false;  // neither 437 nor 932

  bool screensaver_was_active = false;
  bool wallpaper_was_on = false;
  std::string saved_wallpaper;

  int print_zoom = 100;
  // Size changes are not fitted while the program itself moves the window.
  bool resizing_suspended = false;
};

}  // namespace snapimg
