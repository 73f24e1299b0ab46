// A message box photographed for a screenshot: really shown, recorded, and
// answered with its first button without anyone there.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/platform/automation.h"
#include "shell/platform/message_box.h"

namespace platform {
namespace {

TEST(MessageBoxPhoto, TheNextBoxIsShownPhotographedAndAnswered) {
  automation::Start();
  automation::Reset();
  const std::filesystem::path photo = std::filesystem::path(::testing::TempDir()) / "message_box_photo.png";
  std::filesystem::remove(photo);
  automation::PhotographNextMessageBox(photo.string());
  automation::AnswerNextMessageBox(kIdNo);
  EXPECT_EQ(MessageBox(nullptr, "Wrong Procedure!", "Warning", {MessageButtons::kYesNo, MessageIcon::kStop}), kIdYes);
  EXPECT_TRUE(std::filesystem::exists(photo));
  // Only the next one: the box after it takes the queued answer.
  EXPECT_EQ(MessageBox(nullptr, "Again", "Warning", {MessageButtons::kYesNo}), kIdNo);
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Wrong Procedure!");
  EXPECT_EQ(automation::MessageBoxes()[0].answer, kIdYes);
  EXPECT_EQ(automation::MessageBoxes()[1].answer, kIdNo);
  std::filesystem::remove(photo);
}

}  // namespace
}  // namespace platform
