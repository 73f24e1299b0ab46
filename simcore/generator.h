// Which random numbers a run draws: the classic table, read in sequence on
// the caller's thread (it replays the windows), or the counter generator,
// whose trajectories run in blocks on `threads` threads, and with `ranks`
// only this rank's share of the blocks.
#pragma once

namespace simcore {

class BlockRanks;

struct Generator {
  bool counter = false;
  int threads = 1;               // with the counter generator
  BlockRanks* ranks = nullptr;  // with the counter generator; nullptr: this process runs every block
};

}  // namespace simcore
