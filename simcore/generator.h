// Which random numbers a run draws: the classic table, read in sequence on
// the caller's thread (it replays the windows), or the counter generator,
// whose trajectories run in blocks on `threads` threads.
#pragma once

namespace simcore {

struct Generator {
  bool counter = false;
  int threads = 1;  // with the counter generator
};

}  // namespace simcore
