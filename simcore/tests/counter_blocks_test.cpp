#include "simcore/counter_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace simcore {
namespace {

// A worker whose block tally lists the indices it ran; it sets the stop flag
// when it reaches `stop_at`.
struct ListingWorker {
  std::int64_t stop_at;

  std::optional<std::vector<std::int64_t>> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>& stop) {
    std::vector<std::int64_t> ran;
    for (std::int64_t i = first; i < end; ++i) {
      if (stop) return std::nullopt;
      ran.push_back(i);
      if (i == stop_at) stop = true;
    }
    return ran;
  }
};

struct Merged {
  std::vector<std::int64_t> indices;
  BlockRunResult result;
};

Merged RunListing(std::int64_t count, int threads, std::int64_t stop_at = -1) {
  Merged merged;
  std::atomic<bool> stop{false};
  std::int64_t last_completed = 0;
  merged.result = RunBlocks(count, threads, stop, [&] { return ListingWorker{stop_at}; },
                            [&](const std::vector<std::int64_t>& part, std::int64_t completed) {
                              merged.indices.insert(merged.indices.end(), part.begin(), part.end());
                              EXPECT_EQ(completed, static_cast<std::int64_t>(merged.indices.size()));
                              EXPECT_GT(completed, last_completed);
                              last_completed = completed;
                            });
  return merged;
}

TEST(RunBlocks, MergesEveryIndexInOrderOnAnyThreadCount) {
  const std::int64_t counts[] = {1, kBlockTrajectories, kBlockTrajectories + 1, 7 * kBlockTrajectories + 13};
  for (const std::int64_t count : counts) {
    for (const int threads : {1, 2, 8, 64}) {
      const Merged merged = RunListing(count, threads);
      ASSERT_EQ(merged.indices.size(), static_cast<std::size_t>(count)) << count << " on " << threads;
      for (std::int64_t i = 0; i < count; ++i) ASSERT_EQ(merged.indices[i], i) << count << " on " << threads;
      EXPECT_EQ(merged.result.completed, count);
      EXPECT_FALSE(merged.result.stopped);
    }
  }
}

TEST(RunBlocks, AStoppedRunKeepsThePrefixOfWholeBlocks) {
  const std::int64_t stop_at = 3 * kBlockTrajectories + 5;
  for (const int threads : {1, 4}) {
    const Merged merged = RunListing(10 * kBlockTrajectories, threads, stop_at);
    EXPECT_TRUE(merged.result.stopped);
    // The block that saw the stop is lost; blocks run beside it may be merged
    // only when every block before them was.
    EXPECT_EQ(merged.result.completed % kBlockTrajectories, 0);
    EXPECT_LE(merged.result.completed, 3 * kBlockTrajectories + (threads - 1) * kBlockTrajectories);
    ASSERT_EQ(merged.indices.size(), static_cast<std::size_t>(merged.result.completed));
    for (std::size_t i = 0; i < merged.indices.size(); ++i) ASSERT_EQ(merged.indices[i], static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(RunListing(10 * kBlockTrajectories, 1, stop_at).result.completed, 3 * kBlockTrajectories);
}

}  // namespace
}  // namespace simcore
