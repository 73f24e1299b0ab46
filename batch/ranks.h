// The ranks of the cluster job an mcsim process belongs to, when it was
// started as one of several (mpirun, srun): what the block runs exchange,
// and what the command line, the seed and the sweeps agree on.
#pragma once

#include <memory>

#include "simcore/block_ranks.h"

namespace mcsim {

class Ranks : public simcore::BlockRanks {
 public:
  virtual ~Ranks() = default;
  // The ranks of this job on this machine, this one included.
  virtual int CountOnThisMachine() const = 0;
  // Collective: the smallest of the values the ranks passed.
  virtual int MinOf(int value) = 0;
  // Collective: the value rank 0 passed.
  virtual int FromFirst(int value) = 0;
  // Collective: the ranks that passed the same `group`, as a job of their
  // own, numbered in the order of this one.
  virtual std::unique_ptr<Ranks> Split(int group) = 0;
};

// Joins the job when a launcher started this process as one of its ranks;
// nullptr for a process started on its own (or a build without MPI). The
// job ends when the returned object is destroyed.
std::unique_ptr<Ranks> JoinJob(int& argc, char**& argv);

}  // namespace mcsim
