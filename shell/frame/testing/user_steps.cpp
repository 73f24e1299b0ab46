#include "shell/frame/testing/user_steps.h"

#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/automation.h"
#include "shell/platform/screen_capture.h"

namespace shell::testing {

void TypeAnAtomicNumberWithTheFileHidden(const AtomicNumberSteps& steps, bool hide_before_opening) {
  std::filesystem::path away = steps.element_file;
  away += ".away";
  auto show_the_next_box = [] { automation::WhileNextMessageBoxShows([](platform::Rect) {}); };
  if (hide_before_opening) std::filesystem::rename(steps.element_file, away);
  show_the_next_box();
  automation::OnDialog(steps.dialog_template, [&](automation::DialogDriver& d) {
    EXPECT_TRUE(d.WaitUntilActive());
    if (!hide_before_opening) std::filesystem::rename(steps.element_file, away);
    show_the_next_box();
    automation::ClickOnScreen(Centre(d.ScreenRect(steps.atomic_number_field)));
    show_the_next_box();
    if (!d.Ended()) automation::PressKeysOnScreen({"ctrl+a", "2"});
    if (!d.Ended()) d.CloseFromSystemMenu();
  });
  automation::PressKeysOnScreen(steps.open_parameters);
  std::filesystem::rename(away, steps.element_file);
}

}  // namespace shell::testing
