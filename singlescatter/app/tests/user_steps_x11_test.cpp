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
  for (const bool before_opening : {true, false}) {
    automation::Reset();
    shell::testing::TypeAnAtomicNumberWithTheFileHidden(
        {{"alt+m", "p"}, "PARAMETERS_DLG", kAtomicNumberField, data_ / "aw_data"}, before_opening);
    const char* when = before_opening ? "hidden before the dialog opens" : "hidden while it is open";
    const auto& boxes = automation::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << when;
    EXPECT_EQ(boxes[0].text, "Put the file, AW_DATA,\n in the same directory\n in which FOILMC program installed.")
        << when;
    EXPECT_FALSE(frame_->plot_exists) << when;
  }
}

}  // namespace
}  // namespace foilmc::testing
