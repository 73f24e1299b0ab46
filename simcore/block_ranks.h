// The processes that share the blocks of a counter run (the ranks of a
// cluster job): each runs a contiguous range of blocks, and rank 0 receives
// the others' tallies and merges every block in index order, so the job
// gives the bytes of a run in one process. The transport is the caller's
// (MPI in mcsim); the engines see only this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace simcore {

class BlockRanks {
 public:
  virtual int Rank() const = 0;
  virtual int Count() const = 0;
  // From a rank above 0 to rank 0; the call may return before rank 0 receives.
  virtual void SendToFirst(std::span<const std::byte> bytes) = 0;
  // At rank 0: the next bytes `rank` sent.
  virtual std::vector<std::byte> ReceiveFrom(int rank) = 0;
  // Collective: whether any rank passed true.
  virtual bool AnyOf(bool value) = 0;

 protected:
  ~BlockRanks() = default;
};

// The blocks [first, end) of `rank` among `ranks`: contiguous ranges in rank
// order whose sizes differ by at most one.
struct BlockShare {
  std::int64_t first = 0;
  std::int64_t end = 0;
};

inline BlockShare ShareOfBlocks(std::int64_t blocks, int rank, int ranks) {
  return {blocks * rank / ranks, blocks * (rank + 1) / ranks};
}

// A block tally travels as its bytes: the ranks of a job run the same build
// on machines of one architecture.
template <class Part>
void AppendBytes(std::vector<std::byte>& bytes, const Part& part) {
  static_assert(std::is_trivially_copyable_v<Part>);
  const auto* begin = reinterpret_cast<const std::byte*>(&part);
  bytes.insert(bytes.end(), begin, begin + sizeof(Part));
}

template <class Part>
Part ReadBytes(std::span<const std::byte> bytes, std::size_t& offset) {
  static_assert(std::is_trivially_copyable_v<Part>);
  // Every rank runs the same build, so a short message is a broken job.
  if (offset + sizeof(Part) > bytes.size()) std::abort();
  Part part;
  std::memcpy(&part, bytes.data() + offset, sizeof(Part));
  offset += sizeof(Part);
  return part;
}

}  // namespace simcore
