// What a run function reports while it runs: the trajectories done of the
// total it plans. Empty for a run nobody watches, such as one point of a
// sweep among others running at the same time.
#pragma once

#include <cstdint>
#include <functional>

namespace mcsim {

using RunProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// Calls `progress` when it is set.
inline void Report(const RunProgress& progress, std::int64_t done, std::int64_t total) {
  if (progress) progress(done, total);
}

}  // namespace mcsim
