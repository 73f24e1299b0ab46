/*
 * Measures elapsed time on a steady clock, which changes to the system time cannot move, and reads
 * the time of day from the real-time clock.
 */
#include "shell/platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

using std::chrono::steady_clock;

// Taken while the program loads, before main runs.
const steady_clock::time_point program_start = steady_clock::now();

}  // namespace

std::uint32_t GetCurrentTime() {
  const auto elapsed = steady_clock::now() - program_start;
  // The cast keeps the low 32 bits, so unsigned differences stay right across one wrap.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

TimeOfDay GetTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // 987,654,321 ns gives 98.
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10'000'000)};
}

void WaitMilliseconds(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
