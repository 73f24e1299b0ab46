/*
 * Derives a run's seed from the clock, with the hundredths weighing most so that runs started
 * moments apart differ.
 */
#include "physics/run_seed.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace mcphysics {

std::uint16_t RunSeed(int seconds, int hundredths) {
  // The largest sum, at 59 s and 99 hundredths, is 99000 + 990 + 9 = 99999; three subtractions
  // leave 3999, so the seed is 4000.
  std::int32_t seed = hundredths * 1000 +
                      static_cast<std::int32_t>(std::ceil(seconds * 1.6667)) * 10 +
                      static_cast<std::int32_t>(std::floor(hundredths * 0.1));
  while (seed > 32000) seed -= 32000;
  return static_cast<std::uint16_t>(seed + 1);
}

std::uint16_t ClockSeed() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(whole);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(since_second).count() / 10;
  // A leap second, tm_sec 60, folds to 0.
  return RunSeed(local.tm_sec % 60, static_cast<int>(hundredths % 100));
}

}  // namespace mcphysics
