// A build without MPI: every mcsim process runs on its own.
#include "batch/ranks.h"

namespace mcsim {

std::unique_ptr<Ranks> JoinJob(int&, char**&) { return nullptr; }

}  // namespace mcsim
