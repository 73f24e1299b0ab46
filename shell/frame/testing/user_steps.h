// Steps a user takes in a simulator on a real X server, with keys and clicks
// through the X server, shared by the simulators' X11 tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace shell {
class SimulatorFrame;
}

namespace shell::testing {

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

}  // namespace shell::testing
