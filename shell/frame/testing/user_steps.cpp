/*
 * Plays a user who types an atomic number while the element file is missing, and checks what the
 * program reports. The file is renamed away, the dialog is driven by real keys and clicks, and the
 * file is renamed back. The checks repeat this for both moments of hiding and then read the
 * recorded message boxes and dialogs.
 */
#include "shell/frame/testing/user_steps.h"

#include <string>

#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {

void TypeAnAtomicNumberWithTheFileHidden(const AtomicNumberSteps& steps, bool hide_before_opening) {
  std::filesystem::path away = steps.element_file;
  away += ".away";
  // This covers one message box, so it is called again before each step that may raise another.
  auto show_the_next_box = [] { automation::WhileNextMessageBoxShows([](platform::Rect) {}); };
  if (hide_before_opening) std::filesystem::rename(steps.element_file, away);
  show_the_next_box();
  automation::OnDialog(steps.dialog_template, [&](automation::DialogDriver& d) {
    EXPECT_TRUE(d.WaitUntilActive());
    if (!hide_before_opening) std::filesystem::rename(steps.element_file, away);
    show_the_next_box();
    automation::ClickOnScreen(Centre(d.ScreenRect(steps.atomic_number_field)));
    show_the_next_box();
    // The click or the typing may already have ended the dialog, so Ended is asked before each
    // further step.
    if (!d.Ended()) automation::PressKeysOnScreen({"ctrl+a", "2"});
    if (!d.Ended()) d.CloseFromSystemMenu();
  });
  automation::PressKeysOnScreen(steps.open_parameters);
  std::filesystem::rename(away, steps.element_file);
}

void ExpectOneWarningWhenTheAtomicNumberIsTyped(const SimulatorFrame& frame, const AtomicNumberSteps& steps,
                                                std::string_view warning) {
  // Each pass starts from a reset, so the counts of one box and one dialog belong to that pass
  // alone.
  for (const bool before_opening : {true, false}) {
    automation::Reset();
    TypeAnAtomicNumberWithTheFileHidden(steps, before_opening);
    const char* when = before_opening ? "hidden before the dialog opens" : "hidden while it is open";
    const auto& boxes = automation::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << when;
    EXPECT_EQ(boxes[0].text, warning) << when;
    EXPECT_EQ(automation::Dialogs().size(), 1u) << when;
    EXPECT_FALSE(frame.plot_exists) << when;
  }
}

void ExpectOneWeightFileWarningWhenTheAtomicNumberIsTyped(const SimulatorFrame& frame,
                                                          const std::filesystem::path& data_dir,
                                                          int atomic_number_field, std::string_view program) {
  // The array behind the key list lives until the end of this full expression, which covers the
  // whole call.
  ExpectOneWarningWhenTheAtomicNumberIsTyped(
      frame, {{"alt+m", "p"}, "PARAMETERS_DLG", atomic_number_field, data_dir / "aw_data"},
      "Put the file, AW_DATA,\n in the same directory\n in which " + std::string(program) + " program installed.");
}

}  // namespace shell::testing
