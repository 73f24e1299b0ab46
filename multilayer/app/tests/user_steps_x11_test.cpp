// LAYERMC driven as a user drives it, with keys and mouse clicks through the
// X server and a window manager that activates each box and dialog (the X11
// run of LAYERMC's tests); skipped without an X server.
#include "multilayer/app/tests/program_fixture.h"
#include "shell/frame/testing/user_steps.h"
#include "shell/platform/dialog.h"

namespace layermc::testing {
namespace {

using automation::DialogDriver;

using UserStepsX11 = shell::testing::UserStepsOnScreen<ProgramTest>;

// With an element file missing, the warning comes once; the next
// notification of the atomic-number field closes the dialog without a run.
TEST_F(UserStepsX11, AMissingWeightFileWarnsOnceWhenTheAtomicNumberIsTyped) {
  shell::testing::ExpectOneWeightFileWarningWhenTheAtomicNumberIsTyped(*frame_, data_, kAtomicNumberField, "LAYERMC");
}

// The frame suite looks under menus and Help boxes; the Parameters dialog is
// LAYERMC's own.
TEST_F(UserStepsX11, TheStartUpPictureStaysOnTheScreenWhileTheParametersDialogIsOpen) {
  int differences = -1;
  automation::OnDialog("PARAMETERS_DLG", [&](DialogDriver& d) {
    EXPECT_TRUE(d.WaitUntilActive());
    differences = StartUpPictureDifferencesOnScreen(d.dialog().WindowRect());
    d.CloseFromSystemMenu();
  });
  automation::PressKeysOnScreen({"alt+m", "p"});
  EXPECT_TRUE(automation::WaitUntilActive(frame_->window()));
  ASSERT_EQ(automation::Dialogs().size(), 1u);
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(StartUpPictureDifferencesOnScreen(), 0);
  EXPECT_FALSE(frame_->plot_exists);
}

}  // namespace
}  // namespace layermc::testing
