/*
 * Compares a simulator description field by field with tables of expected values. The three list
 * checks first require equal lengths and then compare entries by position, so a changed order
 * fails as well. Differences within entries are reported without stopping, so one run shows them
 * all.
 */
#include "shell/frame/testing/description_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace shell::testing {

void ExpectButtons(const SimulatorDescription& d, std::span<const ExpectedButton> expected) {
  // A fatal assertion leaves only this function, before the loop could index past the shorter
  // list. The calling test goes on.
  ASSERT_EQ(d.buttons.size(), expected.size());
  for (std::size_t i = 0; i < d.buttons.size(); ++i) {
    const IconBarButton& b = d.buttons[i];
    const ExpectedButton& e = expected[i];
    EXPECT_EQ(b.id, e.id);
    // From here on the expected id is added to each message, since the loop index is not reported.
    EXPECT_EQ(b.x, e.x) << e.id;
    EXPECT_EQ(b.width, e.width) << e.id;
    EXPECT_EQ(b.bitmap, e.bitmap) << e.id;
    EXPECT_EQ(b.command, e.command) << e.id;
    EXPECT_EQ(b.enabled, e.enabled) << e.id;
    EXPECT_EQ(b.hint, e.hint) << e.id;
  }
}

void ExpectTools(const SimulatorDescription& d, std::span<const ExpectedTool> expected) {
  ASSERT_EQ(d.tools.size(), expected.size());
  for (std::size_t i = 0; i < d.tools.size(); ++i) {
    EXPECT_EQ(d.tools[i].command, expected[i].command);
    EXPECT_EQ(d.tools[i].file_name, expected[i].file);
    EXPECT_EQ(d.tools[i].failure_message, expected[i].message);
  }
}

void ExpectHelp(const SimulatorDescription& d, std::span<const ExpectedHelp> expected) {
  ASSERT_EQ(d.help.size(), expected.size());
  for (std::size_t i = 0; i < d.help.size(); ++i) {
    const HelpBox& box = d.help[i];
    EXPECT_EQ(box.command, expected[i].command);
    EXPECT_EQ(box.caption, expected[i].caption);
    // Help texts are checked in part: the opening must match and `also` may stand anywhere in the
    // text, so other wording can change freely. The whole text is printed on failure.
    EXPECT_TRUE(box.text.starts_with(expected[i].first_line)) << box.text;
    EXPECT_NE(box.text.find(expected[i].also), std::string::npos) << box.text;
  }
}

// There are no lists here, so no length check is needed and every comparison runs.
void ExpectDialogIds(const SimulatorDescription& d, const ExpectedDialogIds& e) {
  EXPECT_EQ(d.language_command, e.language_command);
  EXPECT_EQ(d.language_controls.english, e.english);
  EXPECT_EQ(d.language_controls.japanese, e.japanese);
  EXPECT_EQ(d.print_zoom_controls.scroll_bar, e.print_zoom.scroll_bar);
  EXPECT_EQ(d.print_zoom_controls.edit, e.print_zoom.edit);
  EXPECT_EQ(d.print_zoom_controls.ok, e.print_zoom.ok);
  EXPECT_EQ(d.print_zoom_controls.cancel, e.print_zoom.cancel);
  EXPECT_EQ(d.scale_controls.auto_scale, e.scale.auto_scale);
  EXPECT_EQ(d.scale_controls.same_scale, e.scale.same_scale);
}

}  // namespace shell::testing
