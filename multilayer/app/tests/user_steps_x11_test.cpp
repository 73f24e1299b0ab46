// LAYERMC driven as a user drives it, with keys and mouse clicks through the
// X server and a window manager that activates each box and dialog (ctest
// LayerMcUserStepsX11); skipped without an X server.
#include <filesystem>
#include <functional>
#include <optional>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/platform/application.h"
#include "shell/platform/clock.h"
#include "shell/platform/dialog.h"
#include "shell/platform/screen_capture.h"
#include "shell/resources/bitmap_resources.h"

namespace layermc::testing {
namespace {

using automation::DialogDriver;
using platform::Point;
using platform::Rect;

constexpr std::string_view kAwDataWarning =
    "Put the file, AW_DATA,\n in the same directory\n in which LAYERMC program installed.";

Point Centre(const Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

bool Inside(Point p, const Rect& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Time for the window manager to map, frame and activate what was opened.
void LetItSettle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

class UserStepsX11 : public ProgramTest {
 public:
  void SetUp() override {
    if (platform::CheckScreenAccess() != platform::ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
    ProgramTest::SetUp();
    Start();
    LetItSettle();
  }

  platform::Window& MainWindow() { return frame_->window(); }

  // The start-up picture's pixels the screen shows outside `covered`, which
  // differ from the picture.
  int PictureDifferences(const Rect& covered) {
    const auto picture = shell::LoadBitmapResource(LayerMcDescription().resource_folder, "IBMP_1");
    if (!picture) return -1;
    const Rect client = frame_->window().ClientRect();
    const Point at = frame_->window().ClientToScreen(
        {client.Width() / 2 - picture->Width() / 2, client.Height() / 2 - picture->Height() / 2});
    const auto screen = platform::CopyScreenRect({at.x, at.y, at.x + picture->Width(), at.y + picture->Height()});
    if (!screen) return -1;
    int differences = 0;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x)
        if (!Inside({at.x + x, at.y + y}, covered) && screen->GetPixel({x, y}) != picture->GetPixel({x, y}))
          ++differences;
    return differences;
  }
};

// With an element file missing, the warning comes once; the next
// notification of the atomic-number field closes the dialog without a run.
TEST_F(UserStepsX11, AMissingWeightFileWarnsOnceWhenTheAtomicNumberIsTyped) {
  struct Case {
    const char* when_hidden;
    bool before_opening;
  };
  for (const Case c : {Case{"before the dialog opens", true}, Case{"while the dialog is open", false}}) {
    automation::Reset();
    const std::filesystem::path file = data_ / "aw_data";
    const std::filesystem::path away = data_ / "aw_data.away";
    if (c.before_opening) std::filesystem::rename(file, away);
    automation::WhileNextMessageBoxShows([](Rect) {});
    automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
      LetItSettle();
      if (!c.before_opening) std::filesystem::rename(file, away);
      automation::WhileNextMessageBoxShows([](Rect) {});
      automation::ClickOnScreen(Centre(d.ScreenRect(kAtomicNumberField)));
      if (!d.Ended()) automation::PressKeysOnScreen({"End", "2"});
      if (!d.Ended()) d.CloseFromSystemMenu();
    });
    automation::PressKeysOnScreen({"alt+m", "Return"});
    std::filesystem::rename(away, file);
    ASSERT_EQ(automation::Dialogs().size(), 1u) << c.when_hidden;
    const auto& boxes = automation::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.when_hidden;
    EXPECT_EQ(boxes[0].text, kAwDataWarning) << c.when_hidden;
    EXPECT_FALSE(frame_->plot_exists) << c.when_hidden;
  }
}

// Before the first run the start-up picture stays on the screen whatever
// opens over the window; only what covers it hides it.
TEST_F(UserStepsX11, TheStartUpPictureStaysWhileAMenuABoxOrTheDialogIsOpen) {
  struct Case {
    const char* what_opens;
    std::function<void(UserStepsX11&, std::optional<int>&)> open_and_look;
  };
  const Case cases[] = {
      {"a menu opened with the mouse",
       [](UserStepsX11& t, std::optional<int>& differences) {
         const auto title = automation::MenuTitleRect(t.MainWindow(), 2);
         ASSERT_TRUE(title);
         automation::ClickOnScreen(Centre(*title));
         LetItSettle();
         differences = t.PictureDifferences({});
         automation::PressKeysOnScreen({"Escape"});
       }},
      {"a menu opened with Alt",
       [](UserStepsX11& t, std::optional<int>& differences) {
         automation::PressKeysOnScreen({"alt+t"});
         LetItSettle();
         differences = t.PictureDifferences({});
         automation::PressKeysOnScreen({"Escape", "Escape"});
       }},
      {"the About box",
       [](UserStepsX11& t, std::optional<int>& differences) {
         automation::WhileNextMessageBoxShows([&](Rect box) { differences = t.PictureDifferences(box); });
         automation::PressKeysOnScreen({"alt+h", "Return"});
       }},
      {"the Parameters dialog",
       [](UserStepsX11& t, std::optional<int>& differences) {
         automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
           LetItSettle();
           differences = t.PictureDifferences(d.dialog().WindowRect());
           d.CloseFromSystemMenu();
         });
         automation::PressKeysOnScreen({"alt+m", "Return"});
       }},
  };
  for (const Case& c : cases) {
    automation::Reset();
    std::optional<int> differences;
    c.open_and_look(*this, differences);
    LetItSettle();
    ASSERT_TRUE(differences) << c.what_opens << " did not open";
    EXPECT_EQ(*differences, 0) << "under " << c.what_opens;
    EXPECT_EQ(PictureDifferences({}), 0) << "after " << c.what_opens;
  }
  EXPECT_FALSE(frame_->plot_exists);
}

}  // namespace
}  // namespace layermc::testing
