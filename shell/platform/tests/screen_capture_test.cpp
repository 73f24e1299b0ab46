// Screen capture away from an X server: the offscreen platform of the tests
// has no screen to read, and says so instead of answering with black pixels.
#include "shell/platform/screen_capture.h"

#include <gtest/gtest.h>

#include "shell/platform/automation.h"

namespace platform {
namespace {

class NoScreenHandler : public WindowHandler {};

TEST(ScreenCapture, WithoutAnX11DisplayNothingIsCapturedOrRead) {
  EXPECT_EQ(CheckScreenAccess(), ScreenAccess::kNoX11Display);
  NoScreenHandler handler;
  WindowDescription description;
  description.class_name = "NoScreen";
  const std::unique_ptr<Window> window = Window::Create(description, handler);
  EXPECT_FALSE(CaptureScreenMouse(*window, Cursor::kCross));
  EXPECT_FALSE(IsScreenMouseCaptured());
  EXPECT_FALSE(CopyScreenRect({0, 0, 10, 10}).has_value());
  EXPECT_FALSE(automation::DragOnScreen({0, 0}, {5, 5}));
  InvertScreenLine({0, 0}, {5, 0});  // harmless
  // A menu bar without that popup cannot be photographed.
  EXPECT_FALSE(automation::PhotographMenu(*window, 0, "/nonexistent/menu.png"));
}

}  // namespace
}  // namespace platform
