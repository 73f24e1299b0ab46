// LAYERMC driven as a user drives it, with keys and mouse clicks through the
// X server and a window manager that activates each box and dialog (the X11
// run of LAYERMC's tests); skipped without an X server.
#include <filesystem>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/platform/dialog.h"
#include "shell/platform/screen_capture.h"

namespace layermc::testing {
namespace {

using automation::DialogDriver;
using shell::testing::Centre;
using shell::testing::LetTheWindowManagerSettle;

class UserStepsX11 : public ProgramTest {
 protected:
  void SetUp() override {
    if (platform::CheckScreenAccess() != platform::ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
    ProgramTest::SetUp();
    Start();
    LetTheWindowManagerSettle();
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
    automation::WhileNextMessageBoxShows([](platform::Rect) {});
    automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
      LetTheWindowManagerSettle();
      if (!c.before_opening) std::filesystem::rename(file, away);
      automation::WhileNextMessageBoxShows([](platform::Rect) {});
      automation::ClickOnScreen(Centre(d.ScreenRect(kAtomicNumberField)));
      if (!d.Ended()) automation::PressKeysOnScreen({"End", "2"});
      if (!d.Ended()) d.CloseFromSystemMenu();
    });
    automation::PressKeysOnScreen({"alt+m", "Return"});
    std::filesystem::rename(away, file);
    ASSERT_EQ(automation::Dialogs().size(), 1u) << c.when_hidden;
    const auto& boxes = automation::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.when_hidden;
    EXPECT_EQ(boxes[0].text, "Put the file, AW_DATA,\n in the same directory\n in which LAYERMC program installed.")
        << c.when_hidden;
    EXPECT_FALSE(frame_->plot_exists) << c.when_hidden;
  }
}

// The frame suite looks under menus and Help boxes; the Parameters dialog is
// LAYERMC's own.
TEST_F(UserStepsX11, TheStartUpPictureStaysOnTheScreenWhileTheParametersDialogIsOpen) {
  int differences = -1;
  automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
    LetTheWindowManagerSettle();
    differences = StartUpPictureDifferencesOnScreen(d.dialog().WindowRect());
    d.CloseFromSystemMenu();
  });
  automation::PressKeysOnScreen({"alt+m", "Return"});
  LetTheWindowManagerSettle();
  ASSERT_EQ(automation::Dialogs().size(), 1u);
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(StartUpPictureDifferencesOnScreen(), 0);
  EXPECT_FALSE(frame_->plot_exists);
}

}  // namespace
}  // namespace layermc::testing
