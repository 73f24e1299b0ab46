// Without a screen-saver service on the session bus, the X server's own
// screen saver is suspended while the switch is off (Xvfb only).
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "shell/platform/screen_saver.h"

namespace platform {
namespace {

TEST(ScreenSaverX11, SuspendedWhileSwitchedOffAndBackAfter) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  ASSERT_TRUE(IsScreenSaveActive()) << "Xvfb's screen saver has a timeout";
  ASSERT_TRUE(SetScreenSaveActive(false));
  EXPECT_FALSE(IsScreenSaveActive());
  ASSERT_TRUE(SetScreenSaveActive(true));
  EXPECT_TRUE(IsScreenSaveActive());
}

}  // namespace
}  // namespace platform
