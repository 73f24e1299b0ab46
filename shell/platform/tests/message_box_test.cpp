/*
 * One queued answer and two boxes shown in turn check the ids that come back and the list that
 * automation keeps of what was asked.
 */
#include "shell/platform/message_box.h"

#include <gtest/gtest.h>

#include "shell/platform/automation.h"

namespace platform {
namespace {

TEST(MessageBox, AnswersAndRecordsThroughAutomation) {
  automation::Start();
  automation::Reset();
  // Queued ahead of the call because the box takes its answer as it opens, and good for one box.
  automation::AnswerNextMessageBox(kIdNo);
  const MessageBoxStyle question{MessageButtons::kYesNo, MessageIcon::kQuestion};
  EXPECT_EQ(MessageBox(nullptr, "Restart MC calculation\nafter adjusting scale?", "WARNING", question), kIdNo);
  // Unanswered: the first button.
  EXPECT_EQ(MessageBox(nullptr, "Text", "Error", {MessageButtons::kAbortRetryIgnore, MessageIcon::kStop}), kIdAbort);
  const auto& boxes = automation::MessageBoxes();
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Restart MC calculation\nafter adjusting scale?");
  EXPECT_EQ(boxes[0].caption, "WARNING");
  EXPECT_EQ(boxes[0].style.buttons, MessageButtons::kYesNo);
  EXPECT_EQ(boxes[0].style.icon, MessageIcon::kQuestion);
  EXPECT_EQ(boxes[0].answer, kIdNo);
  EXPECT_EQ(boxes[1].answer, kIdAbort);
}

}  // namespace
}  // namespace platform
