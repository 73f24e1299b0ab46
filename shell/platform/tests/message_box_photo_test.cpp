// A message box photographed for a screenshot: really shown, then recorded and
// answered as any other box.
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
  EXPECT_EQ(MessageBox(nullptr, "Wrong Procedure!", "Warning", {MessageButtons::kYesNo, MessageIcon::kStop}), kIdNo);
  EXPECT_TRUE(std::filesystem::exists(photo));
  // Only the next one is photographed.
  std::filesystem::remove(photo);
  EXPECT_EQ(MessageBox(nullptr, "Again", "Warning", {MessageButtons::kYesNo}), kIdYes);
  EXPECT_FALSE(std::filesystem::exists(photo));
  ASSERT_EQ(automation::MessageBoxes().size(), 2u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Wrong Procedure!");
  EXPECT_EQ(automation::MessageBoxes()[0].answer, kIdNo);
  EXPECT_EQ(automation::MessageBoxes()[1].answer, kIdYes);
  std::filesystem::remove(photo);
}

}  // namespace
}  // namespace platform
