/*
 * Spreads the points of a sweep over the ranks of a job and brings the results back to rank 0.
 * Every rank works out the same split of ranks into groups and of points into ranges, so only
 * results have to travel. The first rank of each group but rank 0's own encodes its range, and
 * rank 0 decodes the ranges in group order. For this, `results` must have the same size on every
 * rank.
 */
#include "batch/sweep_ranks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/command_output.h"

namespace mcsim {
namespace {

// The points' results travel as CBOR, which keeps every number's type and
// bits (a NaN too), so rank 0 writes them as the rank that ran them would.
std::vector<std::byte> Encode(const SweepResults& results, std::size_t first, std::size_t end) {
  Json list = Json::array();
  for (std::size_t p = first; p < end; ++p) {
    if (!results[p]) {
      // The null keeps the place of a point not run, since Decode finds a point's index from its
      // position in the list.
      list.push_back(nullptr);
      continue;
    }
    list.push_back({{"document", results[p]->document},
                    {"interrupted", results[p]->interrupted},
                    {"error", results[p]->error}});
  }
  const std::vector<std::uint8_t> cbor = Json::to_cbor(list);
  const auto* bytes = reinterpret_cast<const std::byte*>(cbor.data());
  return {bytes, bytes + cbor.size()};
}

void Decode(const std::vector<std::byte>& bytes, SweepResults& results, std::size_t first) {
  const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const Json list = Json::from_cbor(begin, begin + bytes.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& point = list[i];
    if (point.is_null()) continue;
    results[first + i] = SweepPointResult{point["document"], point["interrupted"].get<bool>(),
                                          point["error"].get<std::string>()};
  }
}

}  // namespace

void RunPointsOnRanks(SweepResults& results, int threads, const SweepRunner& runner, Ranks& ranks) {
  const std::size_t count = results.size();
  const std::int64_t ranks_count = ranks.Count();
  // At least one group, so that the divisions by `groups` hold for a sweep of no points. With 3
  // points on 8 ranks there are 3 groups: ranks 0-2, 3-5 and 6-7.
  const std::int64_t groups = std::max<std::int64_t>(1, std::min<std::int64_t>(count, ranks_count));
  const std::int64_t group = ranks.Rank() * groups / ranks_count;
  // Rounding down both ends makes the ranges meet without gap or overlap: 10 points in 4 groups
  // give [0,2), [2,5), [5,7) and [7,10).
  const auto points_of = [&](std::int64_t g) {
    return std::pair<std::size_t, std::size_t>(count * g / groups, count * (g + 1) / groups);
  };
  const auto [first, end] = points_of(group);

  const std::unique_ptr<Ranks> members = ranks.Split(static_cast<int>(group));
  if (members->Count() == 1) {
    RunPointsHere(results, first, end, threads, runner);
  } else {
    // The group's ranks run each point together, so they stop together.
    for (std::size_t p = first; p < end && !members->AnyOf(InterruptKey::Pressed()); ++p)
      results[p] = runner.run(p, threads, members.get());
  }

  // Each group's first rank holds its points' results.
  if (ranks.Rank() == 0) {
    for (std::int64_t g = 1; g < groups; ++g) {
      // The lowest rank of group g, rounded up so that it inverts the division that gave `group`:
      // for 3 groups on 8 ranks, g = 1 gives 10 / 3 = 3 and g = 2 gives 18 / 3 = 6.
      const int leader = static_cast<int>((g * ranks_count + groups - 1) / groups);
      Decode(ranks.ReceiveFrom(leader), results, points_of(g).first);
    }
  } else if (members->Rank() == 0) {
    // Sent even when the range holds no results, because rank 0 waits for one message from each
    // other group.
    ranks.SendToFirst(Encode(results, first, end));
  }
}

}  // namespace mcsim
