// Which random numbers a run draws: the classic table, read in sequence on
// the caller's thread (it replays the windows), or the counter generator,
// whose trajectories run in blocks on `threads` threads, in SIMD lanes where
// the engine has a batch path and `batch` is set, and with `ranks` only this
// rank's share of the blocks.
#pragma once

namespace simcore {

class BlockRanks;

struct Generator {
  bool counter = false;
  int threads = 1;               // with the counter generator
  bool batch = false;
  int lanes = 0;                 // of the batch path: 1, 2, 4, or 0 for the CPU's full vectors
  BlockRanks* ranks = nullptr;  // with the counter generator; nullptr: this process runs every block
};

}  // namespace simcore
