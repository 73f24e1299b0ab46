// VAPORMC driven as a user drives it, with keys and mouse clicks through the X
// server and a window manager that activates each box and dialog (the X11
// run of VAPORMC's tests); skipped without an X server.
#include "gaspath/app/tests/program_fixture.h"
#include "shell/frame/testing/user_steps.h"

namespace vapormc::testing {
namespace {

using UserStepsX11 = shell::testing::UserStepsOnScreen<ProgramTest>;

// With an element file missing, the warning comes once; the next
// notification of the atomic-number field closes the dialog without a run.
TEST_F(UserStepsX11, AMissingWeightFileWarnsOnceWhenTheAtomicNumberIsTyped) {
  shell::testing::ExpectOneWeightFileWarningWhenTheAtomicNumberIsTyped(*frame_, data_, kAtomicNumberField, "VAPORMC");
}

}  // namespace
}  // namespace vapormc::testing
