// The clock: ticks since start, the time of day, and waits that hold the
// thread.
#include "shell/platform/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <ctime>

namespace platform {
namespace {

TEST(ClockTest, WaitHoldsTheThreadForItsTimeAndHandlesNoEvents) {
  bool timer_ran = false;
  // A zero timer is due at once but runs only from the event loop, so it tells whether the wait
  // handled events.
  QTimer::singleShot(0, [&timer_ran] { timer_ran = true; });
  const std::uint32_t before = GetCurrentTime();
  WaitMilliseconds(100);
  // Unsigned subtraction gives the right distance even if the tick count wraps between the two
  // readings.
  const std::uint32_t elapsed = GetCurrentTime() - before;
  EXPECT_GE(elapsed, 100u);
  EXPECT_LT(elapsed, 1000u);
  EXPECT_FALSE(timer_ran);
  QCoreApplication::processEvents();
  EXPECT_TRUE(timer_ran);
}

TEST(ClockTest, TimeOfDayIsTheLocalTime) {
  const std::time_t before = std::time(nullptr);
  const TimeOfDay now = GetTimeOfDay();
  const std::time_t after = std::time(nullptr);
  auto same_second = [&now](std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour == now.hour && local.tm_min == now.minute && local.tm_sec == now.second;
  };
  // The second may turn between the readings, so the clock may agree with either the earlier or
  // the later one.
  EXPECT_TRUE(same_second(before) || same_second(after))
      << now.hour << ":" << now.minute << ":" << now.second;
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LE(now.hundredths, 99);
}

TEST(ClockTest, HundredthsAdvanceWithinASecond) {
  const TimeOfDay first = GetTimeOfDay();
  WaitMilliseconds(30);
  const TimeOfDay second = GetTimeOfDay();
  const int first_hundredths = first.second * 100 + first.hundredths;
  const int second_hundredths = second.second * 100 + second.hundredths;
  // Both readings count hundredths within their minute. Adding 6000 before the remainder keeps a
  // change of minute positive: from 5999 to 2 is 3.
  const int advance = (second_hundredths - first_hundredths + 6000) % 6000;
  EXPECT_GE(advance, 3);
  EXPECT_LT(advance, 100);
}

}  // namespace
}  // namespace platform
