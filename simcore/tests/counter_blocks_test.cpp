#include "simcore/counter_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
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

// Ranks of one job played by threads of this process: mailboxes for the
// messages to rank 0 and a shared slot for the collective AnyOf.
class ThreadJob {
 public:
  explicit ThreadJob(int count) : count_(count), mailboxes_(count) {}

  class Member final : public BlockRanks {
   public:
    Member(ThreadJob& job, int rank) : job_(job), rank_(rank) {}
    int Rank() const override { return rank_; }
    int Count() const override { return job_.count_; }
    void SendToFirst(std::span<const std::byte> bytes) override {
      const std::lock_guard lock(job_.mutex_);
      job_.mailboxes_[rank_].emplace_back(bytes.begin(), bytes.end());
      job_.changed_.notify_all();
    }
    std::vector<std::byte> ReceiveFrom(int rank) override {
      std::unique_lock lock(job_.mutex_);
      job_.changed_.wait(lock, [&] { return !job_.mailboxes_[rank].empty(); });
      std::vector<std::byte> bytes = std::move(job_.mailboxes_[rank].front());
      job_.mailboxes_[rank].pop_front();
      return bytes;
    }
    bool AnyOf(bool value) override {
      std::unique_lock lock(job_.mutex_);
      const int round = job_.round_;
      job_.any_ = job_.any_ || value;
      if (++job_.arrived_ == job_.count_) {
        job_.result_ = job_.any_;
        job_.any_ = false;
        job_.arrived_ = 0;
        ++job_.round_;
        job_.changed_.notify_all();
      } else {
        job_.changed_.wait(lock, [&] { return job_.round_ != round; });
      }
      return job_.result_;
    }

   private:
    ThreadJob& job_;
    int rank_;
  };

 private:
  int count_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::deque<std::vector<std::byte>>> mailboxes_;
  int arrived_ = 0, round_ = 0;
  bool any_ = false, result_ = false;
};

// A block as the range of indices it ran; merged in order, the ranges join
// up. Not an exact sum, so every block travels on its own.
struct IndexRange {
  std::int64_t first = 0, end = 0;
};

struct RangeWorker {
  std::int64_t stop_at;
  std::optional<IndexRange> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>& stop) {
    for (std::int64_t i = first; i < end; ++i) {
      if (stop) return std::nullopt;
      if (i == stop_at) stop = true;
    }
    return IndexRange{first, end};
  }
};

// A count of trajectories, summed exactly: a rank sends one sum.
struct TrajectoryCount {
  std::int64_t n = 0;
  static constexpr bool kExactSum = true;
  void Add(const TrajectoryCount& part) { n += part.n; }
};

struct CountWorker {
  std::optional<TrajectoryCount> RunBlock(std::int64_t first, std::int64_t end, std::atomic<bool>&) {
    return TrajectoryCount{end - first};
  }
};

struct RankedRun {
  std::vector<IndexRange> merged;  // at rank 0
  std::vector<BlockRunResult> results;
};

// Runs `count` indices over `ranks` threads-as-ranks of `threads` threads
// each; the rank `stopping` stops at index stop_at.
RankedRun RunRanges(std::int64_t count, int ranks, int threads, int stopping = -1, std::int64_t stop_at = -1) {
  ThreadJob job(ranks);
  RankedRun ranked;
  ranked.results.resize(ranks);
  std::vector<std::jthread> processes;
  for (int r = 0; r < ranks; ++r) {
    processes.emplace_back([&, r] {
      ThreadJob::Member rank(job, r);
      std::atomic<bool> stop{false};
      ranked.results[r] = RunBlocks(
          count, threads, stop, [&] { return RangeWorker{r == stopping ? stop_at : -1}; },
          [&](const IndexRange& part, std::int64_t completed) {
            EXPECT_EQ(r, 0) << "only rank 0 merges";
            EXPECT_EQ(part.end, completed);
            ranked.merged.push_back(part);
          },
          &rank);
    });
  }
  processes.clear();
  return ranked;
}

TEST(RunBlocksOnRanks, RankZeroMergesEveryBlockInIndexOrder) {
  struct Case {
    std::int64_t count;
    int ranks, threads;
  };
  const Case cases[] = {
      {1, 3, 1},                           // fewer blocks than ranks: some ranks run none
      {kBlockTrajectories, 4, 2},          // one block
      {7 * kBlockTrajectories + 13, 3, 2}, // a short last block
      {10 * kBlockTrajectories, 4, 3},     // an even split
      {10 * kBlockTrajectories, 1, 4},     // one rank runs alone
  };
  for (const Case& c : cases) {
    const RankedRun ranked = RunRanges(c.count, c.ranks, c.threads);
    std::int64_t next = 0;
    for (const IndexRange& part : ranked.merged) {
      ASSERT_EQ(part.first, next) << c.count << " over " << c.ranks;
      next = part.end;
    }
    EXPECT_EQ(next, c.count) << c.count << " over " << c.ranks;
    EXPECT_EQ(ranked.results[0].completed, c.count);
    for (const BlockRunResult& result : ranked.results) EXPECT_FALSE(result.stopped);
  }
}

TEST(RunBlocksOnRanks, AStopOnOneRankEndsThePrefixThereOnEveryRank) {
  const std::int64_t count = 12 * kBlockTrajectories;  // four blocks a rank
  // Rank 1 stops in its second block (index 5000 is in block 5).
  const RankedRun ranked = RunRanges(count, 3, 1, 1, 5 * kBlockTrajectories + 7);
  for (const BlockRunResult& result : ranked.results) EXPECT_TRUE(result.stopped);
  EXPECT_EQ(ranked.results[0].completed, 5 * kBlockTrajectories);
  ASSERT_FALSE(ranked.merged.empty());
  EXPECT_EQ(ranked.merged.back().end, 5 * kBlockTrajectories) << "rank 2's blocks come after the gap";
}

TEST(RunBlocksOnRanks, ExactSumsTravelAsOnePartPerRank) {
  ThreadJob job(4);
  std::vector<TrajectoryCount> merged;
  std::int64_t last_completed = 0;
  std::vector<std::jthread> processes;
  for (int r = 0; r < 4; ++r) {
    processes.emplace_back([&, r] {
      ThreadJob::Member rank(job, r);
      std::atomic<bool> stop{false};
      RunBlocks(
          10 * kBlockTrajectories + 1, 2, stop, [] { return CountWorker{}; },
          [&](const TrajectoryCount& part, std::int64_t completed) {
            merged.push_back(part);
            last_completed = completed;
          },
          &rank);
    });
  }
  processes.clear();
  // Of the 11 blocks rank 0 runs 2 and merges them one by one, then one sum
  // from each other rank.
  ASSERT_EQ(merged.size(), 2u + 3u);
  std::int64_t total = 0;
  for (const TrajectoryCount& part : merged) total += part.n;
  EXPECT_EQ(total, 10 * kBlockTrajectories + 1);
  EXPECT_EQ(last_completed, 10 * kBlockTrajectories + 1);
}

}  // namespace
}  // namespace simcore
