// The trajectories of a counter run split in fixed blocks of indices and run
// on worker threads, the blocks' tallies merged in index order. The blocks do
// not depend on the thread count and the merge order is fixed, so sums of
// doubles come out the same on any number of threads; a stopped run keeps the
// prefix of blocks completed before the first one it lost. Over several
// ranks (BlockRanks), each runs a contiguous range of the blocks and rank 0
// merges them all in the same order.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "simcore/block_ranks.h"

namespace simcore {

inline constexpr std::int64_t kBlockTrajectories = 1000;

// The merged prefix of a block run: trajectories [0, completed).
struct BlockRunResult {
  std::int64_t completed = 0;  // at rank 0; another rank's own prefix
  bool stopped = false;        // `stop` was set before every block was merged (on any rank)
};

// A block tally whose Add is exact and associative, such as counts: a rank
// sends the sum of its blocks, which adds up to the same as the blocks one
// by one. Any other tally (sums of doubles) travels block by block.
template <class Part>
concept SummedExactly = Part::kExactSum && requires(Part& sum, const Part& part) { sum.Add(part); };

namespace detail {

// Runs blocks [first_block, end_block) of a run of `count` trajectories on
// `threads` threads; merge(part, block_end) gets them in index order, where
// block_end is the trajectory index after the block. Returns the blocks merged.
template <class MakeWorker, class Merge>
std::int64_t RunBlockRange(std::int64_t first_block, std::int64_t end_block, std::int64_t count, int threads,
                           std::atomic<bool>& stop, MakeWorker& make_worker, Merge merge) {
  using Worker = decltype(make_worker());
  using Part = typename decltype(std::declval<Worker&>().RunBlock(0, 0, stop))::value_type;
  std::atomic<std::int64_t> next_block{first_block};
  std::mutex mutex;
  std::map<std::int64_t, Part> waiting;  // finished blocks after a gap
  std::int64_t merged = first_block;     // blocks merged, counted from 0

  const auto work = [&] {
    Worker worker = make_worker();
    while (!stop.load(std::memory_order_relaxed)) {
      const std::int64_t block = next_block.fetch_add(1, std::memory_order_relaxed);
      if (block >= end_block) return;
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

  const std::int64_t blocks = end_block - first_block;
  const int helpers = static_cast<int>(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(blocks, 1))) - 1;
  {
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (int t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
  }
  return merged - first_block;
}

// RunBlocks over `ranks`: every rank runs its share; the others send rank 0
// their merged prefix (its length in blocks, then its sum or its blocks),
// and rank 0 merges them in rank order up to the first rank that stopped.
template <class MakeWorker, class Merge>
BlockRunResult RunBlocksOnRanks(std::int64_t count, int threads, std::atomic<bool>& stop, MakeWorker& make_worker,
                                Merge& merge, BlockRanks& ranks) {
  using Worker = decltype(make_worker());
  using Part = typename decltype(std::declval<Worker&>().RunBlock(0, 0, stop))::value_type;
  const std::int64_t blocks = (count + kBlockTrajectories - 1) / kBlockTrajectories;
  const BlockShare mine = ShareOfBlocks(blocks, ranks.Rank(), ranks.Count());

  if (ranks.Rank() != 0) {
    std::vector<std::byte> message(sizeof(std::int64_t));
    Part sum{};
    const std::int64_t merged =
        RunBlockRange(mine.first, mine.end, count, threads, stop, make_worker, [&](const Part& part, std::int64_t) {
          if constexpr (SummedExactly<Part>) {
            sum.Add(part);
          } else {
            AppendBytes(message, part);
          }
        });
    if constexpr (SummedExactly<Part>) {
      if (merged > 0) AppendBytes(message, sum);
    }
    std::memcpy(message.data(), &merged, sizeof merged);
    ranks.SendToFirst(message);
    const bool stopped = ranks.AnyOf(merged < mine.end - mine.first);
    return {std::min(merged * kBlockTrajectories, count), stopped};
  }

  std::int64_t merged = RunBlockRange(mine.first, mine.end, count, threads, stop, make_worker, merge);
  bool whole = merged == mine.end;
  for (int rank = 1; rank < ranks.Count(); ++rank) {
    const BlockShare theirs = ShareOfBlocks(blocks, rank, ranks.Count());
    const std::vector<std::byte> message = ranks.ReceiveFrom(rank);
    std::size_t offset = 0;
    const auto sent = ReadBytes<std::int64_t>(message, offset);
    if (!whole) continue;  // a rank before this one stopped: the prefix ends there
    const std::int64_t end = std::min((theirs.first + sent) * kBlockTrajectories, count);
    if constexpr (SummedExactly<Part>) {
      if (sent > 0) merge(ReadBytes<Part>(message, offset), end);
    } else {
      for (std::int64_t b = 0; b < sent; ++b)
        merge(ReadBytes<Part>(message, offset), std::min((theirs.first + b + 1) * kBlockTrajectories, count));
    }
    merged += sent;
    whole = sent == theirs.end - theirs.first;
  }
  const bool stopped = ranks.AnyOf(!whole);
  return {std::min(merged * kBlockTrajectories, count), stopped};
}

}  // namespace detail

// Runs trajectories [0, count) on `threads` threads, or, with `ranks`, this
// rank's share of them. Each thread makes its own worker with make_worker();
// worker.RunBlock(first, end, stop) runs indices [first, end) into a fresh
// tally and returns it, or nullopt when it saw `stop` (which a worker may
// also set). merge(part, completed) receives the blocks in index order, one
// at a time (over ranks, rank 0 alone, and a rank's exact sum as one part),
// completed being the end of the merged prefix.
template <class MakeWorker, class Merge>
BlockRunResult RunBlocks(std::int64_t count, int threads, std::atomic<bool>& stop, MakeWorker make_worker,
                         Merge merge, BlockRanks* ranks = nullptr) {
  using Part = typename decltype(std::declval<decltype(make_worker())&>().RunBlock(0, 0, stop))::value_type;
  // A tally travels between ranks as its bytes; one that cannot (such as a
  // test's list) runs in one process only.
  if constexpr (std::is_trivially_copyable_v<Part>) {
    if (ranks != nullptr && ranks->Count() > 1)
      return detail::RunBlocksOnRanks(count, threads, stop, make_worker, merge, *ranks);
  }
  const std::int64_t blocks = (count + kBlockTrajectories - 1) / kBlockTrajectories;
  const std::int64_t merged = detail::RunBlockRange(0, blocks, count, threads, stop, make_worker, merge);
  return {std::min(merged * kBlockTrajectories, count), merged < blocks};
}

}  // namespace simcore
