/*
 * Checks what PollEscape reports: 0x8000 while Escape is down, plus 1 if it was pressed since the
 * previous poll. Each poll uses up the pressed mark, so the number and order of polls in a test
 * matter. A poll also takes other pending input from the queue, so a click made during a run has
 * no effect.
 */
#include "shell/platform/key_poll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include "shell/platform/automation.h"

namespace platform {
namespace {

class KeyPollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    // Uses up a press left from an earlier test, which would otherwise show in the first poll.
    PollEscape();
  }
};

TEST_F(KeyPollTest, InjectedPressIsSeenAtItsPollOnly) {
  // Counting starts here, so the poll made by SetUp is not one of the three.
  automation::PressEscapeAtPoll(3);
  EXPECT_EQ(PollEscape(), 0);
  EXPECT_EQ(PollEscape(), 0);
  EXPECT_EQ(PollEscape(), 1);
  EXPECT_EQ(PollEscape(), 0);
}

TEST_F(KeyPollTest, KeyDownAndPressedSinceThePreviousPoll) {
  QWidget widget;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  EXPECT_EQ(PollEscape(), 0x8001);
  EXPECT_EQ(PollEscape(), 0x8000) << "still down, no new press";
  QApplication::sendEvent(&widget, &release);
  EXPECT_EQ(PollEscape(), 0);
  QApplication::sendEvent(&widget, &press);
  // The release clears 0x8000 but leaves the pressed mark.
  QApplication::sendEvent(&widget, &release);
  EXPECT_EQ(PollEscape(), 1) << "pressed and released between two polls";
}

TEST_F(KeyPollTest, OtherInputIsSwallowedWhileARunPolls) {
  QPushButton button("x");
  button.resize(40, 20);
  button.show();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  const QPointF at(5, 5);
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, at, button.mapToGlobal(at),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, at, button.mapToGlobal(at),
                                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QThread::msleep(20);  // the poll pumps events at most once a display frame
  PollEscape();
  // Would deliver the click if the poll had left it in the queue.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace platform
