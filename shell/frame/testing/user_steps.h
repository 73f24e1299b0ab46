// Steps a user takes in a simulator on a real X server, with keys and clicks
// through the X server, shared by the simulators' X11 tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "shell/platform/automation.h"
#include "shell/platform/screen_capture.h"

namespace shell {
class SimulatorFrame;
}

namespace shell::testing {

// A simulator's X11 tests over its own fixture, whose Start() runs the
// program: skipped without an X server, otherwise the program is started and
// its frame is active when a test begins.
template <class ProgramFixture>
class UserStepsOnScreen : public ProgramFixture {
 protected:
  void SetUp() override {
    if (platform::CheckScreenAccess() != platform::ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
    ProgramFixture::SetUp();
    this->Start();
    ASSERT_TRUE(platform::automation::WaitUntilActive(this->frame_->window()));
  }
};

struct AtomicNumberSteps {
  std::initializer_list<std::string_view> open_parameters;  // the keys that open the dialog
  const char* dialog_template;
  int atomic_number_field;
  std::filesystem::path element_file;  // hidden for the steps, put back after them
};

// Hides the element file before the parameters dialog opens or while it is
// open, clicks into the atomic-number field and types a whole number over it,
// then closes the dialog from its system menu if it is still open. Every
// message box on the way is shown as the user sees it.
void TypeAnAtomicNumberWithTheFileHidden(const AtomicNumberSteps& steps, bool hide_before_opening);

// The steps both ways end with one message box, `warning`, and no plot.
void ExpectOneWarningWhenTheAtomicNumberIsTyped(const SimulatorFrame& frame, const AtomicNumberSteps& steps,
                                                std::string_view warning);

// The same steps in a simulator whose Parameters command (Alt+M, P) opens
// PARAMETERS_DLG, with the element file AW_DATA of `data_dir` hidden: the one
// warning asks to put the file where `program` is installed.
void ExpectOneWeightFileWarningWhenTheAtomicNumberIsTyped(const SimulatorFrame& frame,
                                                          const std::filesystem::path& data_dir,
                                                          int atomic_number_field, std::string_view program);

}  // namespace shell::testing
