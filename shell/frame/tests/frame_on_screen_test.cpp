// The main window on a real X server under a window manager, driven with keys
// and clicks through the X server (the X11 runs of the frame suite); skipped
// without an X server.
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/screen_capture.h"

namespace shell::testing {
namespace {

// The key a user presses for a popup of the menu bar: Alt and the letter
// after the title's "&" ("&Help" gives "alt+h").
std::string AltKeyOf(std::string_view title) {
  const std::size_t amp = title.find('&');
  if (amp == std::string_view::npos || amp + 1 >= title.size()) return {};
  return std::string("alt+") + static_cast<char>(std::tolower(static_cast<unsigned char>(title[amp + 1])));
}

// Before the first run the picture is on the screen whatever opens over the
// window; only what lies over it hides it.
TEST_P(FrameSuite, TheStartUpPictureStaysOnTheScreenUnderMenusAndHelpBoxes) {
  if (platform::CheckScreenAccess() != platform::ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
  StartFrame();
  ASSERT_TRUE(automation::WaitUntilActive(frame_->window()));
  const std::string help = AltKeyOf(description().menu.popups.back().text);
  struct Case {
    const char* what_opens;
    std::function<void(std::optional<int>&)> open_and_look;
  };
  const Case cases[] = {
      {"the first menu, opened with the mouse",
       [this](std::optional<int>& differences) {
         const auto title = automation::MenuTitleRect(frame_->window(), 0);
         ASSERT_TRUE(title);
         automation::ClickOnScreen(Centre(*title));
         LetTheWindowManagerSettle();
         differences = StartUpPictureDifferencesOnScreen();
         automation::PressKeysOnScreen({"Escape"});
       }},
      {"the Help menu, opened with Alt",
       [this, &help](std::optional<int>& differences) {
         automation::PressKeysOnScreen({help});
         LetTheWindowManagerSettle();
         differences = StartUpPictureDifferencesOnScreen();
         automation::PressKeysOnScreen({"Escape"});
       }},
      {"the Help menu's first box",
       [this, &help](std::optional<int>& differences) {
         automation::WhileNextMessageBoxShows(
             [this, &differences](platform::Rect box) { differences = StartUpPictureDifferencesOnScreen(box); });
         // Return once the menu is open, as a user sees it open: on a busy
         // machine a Return pressed with Alt can reach the window first.
         automation::PressKeysOnScreen({help});
         LetTheWindowManagerSettle();
         automation::PressKeysOnScreen({"Return"});
       }},
  };
  for (const Case& c : cases) {
    automation::Reset();
    std::optional<int> differences;
    c.open_and_look(differences);
    EXPECT_TRUE(automation::WaitUntilActive(frame_->window())) << c.what_opens;
    ASSERT_TRUE(differences) << c.what_opens << " did not open";
    EXPECT_EQ(*differences, 0) << "under " << c.what_opens;
    EXPECT_EQ(StartUpPictureDifferencesOnScreen(), 0) << "after " << c.what_opens;
  }
  EXPECT_FALSE(frame_->plot_exists);
}

}  // namespace
}  // namespace shell::testing
