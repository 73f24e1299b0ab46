// Polls answered at once between visits to the event loop still see every
// press: an injected one at its own poll, a key event at the next poll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "shell/platform/automation.h"
#include "shell/platform/key_poll.h"

namespace platform {
namespace {

class QuickPollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    // Polls in quick succession, as a run makes them, so that quick ones begin.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(PollEscape(), 0);
  }
};

TEST_F(QuickPollTest, AnInjectedPressIsSeenAtItsPoll) {
  for (const int n : {1, 2, 7, 300}) {
    automation::PressEscapeAtPoll(n);
    for (int i = 1; i < n; ++i) ASSERT_EQ(PollEscape(), 0) << "poll " << i << " of " << n;
    EXPECT_EQ(PollEscape(), 1) << "poll " << n;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(PollEscape(), 0);
  }
}

TEST_F(QuickPollTest, AKeyEventIsSeenAtTheNextPoll) {
  QWidget widget;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  EXPECT_EQ(PollEscape(), 0x8001);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(PollEscape(), 0x8000) << "held down, poll " << i;
  QApplication::sendEvent(&widget, &release);
  EXPECT_EQ(PollEscape(), 0);
}

}  // namespace
}  // namespace platform
