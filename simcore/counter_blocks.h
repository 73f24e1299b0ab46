// The trajectories of a counter run split in fixed blocks of indices and run
// on worker threads, the blocks' tallies merged in index order. The blocks do
// not depend on the thread count and the merge order is fixed, so sums of
// doubles come out the same on any number of threads; a stopped run keeps the
// prefix of blocks completed before the first one it lost.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace simcore {

inline constexpr std::int64_t kBlockTrajectories = 1000;

// The merged prefix of a block run: trajectories [0, completed).
struct BlockRunResult {
  std::int64_t completed = 0;
  bool stopped = false;  // `stop` was set before every block was merged
};

// Runs trajectories [0, count) on `threads` threads. Each thread makes its
// own worker with make_worker(); worker.RunBlock(first, end, stop) runs
// indices [first, end) into a fresh tally and returns it, or nullopt when it
// saw `stop` (which a worker may also set). merge(part, completed) receives
// the blocks in index order, one at a time, completed being the end of the
// merged prefix.
template <class MakeWorker, class Merge>
BlockRunResult RunBlocks(std::int64_t count, int threads, std::atomic<bool>& stop, MakeWorker make_worker,
                         Merge merge) {
  using Worker = decltype(make_worker());
  using Part = typename decltype(std::declval<Worker&>().RunBlock(0, 0, stop))::value_type;
  const std::int64_t blocks = (count + kBlockTrajectories - 1) / kBlockTrajectories;
  std::atomic<std::int64_t> next_block{0};
  std::mutex mutex;
  std::map<std::int64_t, Part> waiting;  // finished blocks after a gap
  std::int64_t merged = 0;                // blocks merged

  const auto work = [&] {
    Worker worker = make_worker();
    while (!stop.load(std::memory_order_relaxed)) {
      const std::int64_t block = next_block.fetch_add(1, std::memory_order_relaxed);
      if (block >= blocks) return;
      const std::int64_t first = block * kBlockTrajectories;
      std::optional<Part> part = worker.RunBlock(first, std::min(first + kBlockTrajectories, count), stop);
      if (!part) return;
      const std::lock_guard lock(mutex);
      waiting.emplace(block, std::move(*part));
      for (auto it = waiting.begin(); it != waiting.end() && it->first == merged; it = waiting.erase(it)) {
        ++merged;
        merge(it->second, std::min(merged * kBlockTrajectories, count));
      }
    }
  };

  const int helpers = static_cast<int>(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(blocks, 1))) - 1;
  {
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (int t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
  }
  return {std::min(merged * kBlockTrajectories, count), merged < blocks};
}

}  // namespace simcore
