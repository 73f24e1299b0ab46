// The boxes as the window manager sees them: no minimise or maximise, a close
// button only where closing has an answer, and at least the caption's width.
#include "shell/platform/internal/message_box_widget.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWindow>

namespace platform::internal {
namespace {

TEST(MessageBoxWidget, TitleBarButtonsAndWidth) {
  const struct {
    MessageButtons buttons;
    std::vector<int> ids;
    bool closable;
  } kCases[] = {
      {MessageButtons::kOk, {kIdOk}, true},
      {MessageButtons::kOkCancel, {kIdOk, kIdCancel}, true},
      {MessageButtons::kYesNo, {kIdYes, kIdNo}, false},
      {MessageButtons::kAbortRetryIgnore, {kIdAbort, kIdRetry, kIdIgnore}, false},
  };
  for (const auto& c : kCases) {
    const auto box = MakeMessageBox(nullptr, "OK?", "Confirmation of a long caption", {c.buttons}, c.ids);
    box->setWindowModality(Qt::NonModal);
    box->show();
    ASSERT_NE(box->windowHandle(), nullptr);
    const Qt::WindowFlags flags = box->windowHandle()->flags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << c.ids.size();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.ids.size();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the hints are ours, not the window manager's defaults";
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closable) << c.ids.size();
    EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) + 64) << c.ids.size();
    box->hide();
  }
}

}  // namespace
}  // namespace platform::internal
