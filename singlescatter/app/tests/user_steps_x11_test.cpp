// FOILMC driven as a user drives it, with keys and mouse clicks through the X
// server and a window manager that activates each box and dialog (the X11
// run of FOILMC's tests); skipped without an X server.
#include "singlescatter/app/tests/program_fixture.h"
#include "shell/frame/testing/user_steps.h"
#include "shell/platform/screen_capture.h"

namespace foilmc::testing {
namespace {

class UserStepsX11 : public ProgramTest {
 protected:
  void SetUp() override {
    if (platform::CheckScreenAccess() != platform::ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(automation::WaitUntilActive(frame_->window()));
  }
};

// With an element file missing, the warning comes once; the next
// notification of the atomic-number field closes the dialog without a run.
TEST_F(UserStepsX11, AMissingWeightFileWarnsOnceWhenTheAtomicNumberIsTyped) {
  shell::testing::ExpectOneWarningWhenTheAtomicNumberIsTyped(
      *frame_, {{"alt+m", "p"}, "PARAMETERS_DLG", kAtomicNumberField, data_ / "aw_data"},
      "Put the file, AW_DATA,\n in the same directory\n in which FOILMC program installed.");
}

}  // namespace
}  // namespace foilmc::testing
