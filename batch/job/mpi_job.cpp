// The job through MPI. Only the main thread calls MPI (the block runs
// exchange their tallies after their worker threads have joined), so the
// job asks for MPI_THREAD_FUNNELED.
#include <mpi.h>

#include <cstdlib>
#include <limits>

#include "batch/ranks.h"

namespace mcsim {
namespace {

// Tallies travel as bytes in one message; MPI counts them in an int.
constexpr int kTallyTag = 1;

class MpiRanks final : public Ranks {
 public:
  // `finalize`: this object holds the world and ends MPI when destroyed.
  MpiRanks(MPI_Comm comm, bool finalize) : comm_(comm), finalize_(finalize) {
    MPI_Comm_rank(comm_, &rank_);
    MPI_Comm_size(comm_, &count_);
    MPI_Comm local;
    MPI_Comm_split_type(comm_, MPI_COMM_TYPE_SHARED, rank_, MPI_INFO_NULL, &local);
    MPI_Comm_size(local, &on_this_machine_);
    MPI_Comm_free(&local);
  }
  ~MpiRanks() override {
    if (finalize_) {
      MPI_Finalize();
    } else {
      MPI_Comm_free(&comm_);
    }
  }
  MpiRanks(const MpiRanks&) = delete;
  MpiRanks& operator=(const MpiRanks&) = delete;

  int Rank() const override { return rank_; }
  int Count() const override { return count_; }
  int CountOnThisMachine() const override { return on_this_machine_; }

  void SendToFirst(std::span<const std::byte> bytes) override {
    // Larger than an MPI count can say: a broken job rather than a short tally.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) MPI_Abort(comm_, 1);
    MPI_Send(bytes.data(), static_cast<int>(bytes.size()), MPI_BYTE, 0, kTallyTag, comm_);
  }

  std::vector<std::byte> ReceiveFrom(int rank) override {
    MPI_Status status;
    MPI_Probe(rank, kTallyTag, comm_, &status);
    int size = 0;
    MPI_Get_count(&status, MPI_BYTE, &size);
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    MPI_Recv(bytes.data(), size, MPI_BYTE, rank, kTallyTag, comm_, MPI_STATUS_IGNORE);
    return bytes;
  }

  bool AnyOf(bool value) override {
    int any = value ? 1 : 0;
    MPI_Allreduce(MPI_IN_PLACE, &any, 1, MPI_INT, MPI_LOR, comm_);
    return any != 0;
  }

  int MinOf(int value) override {
    MPI_Allreduce(MPI_IN_PLACE, &value, 1, MPI_INT, MPI_MIN, comm_);
    return value;
  }

  int FromFirst(int value) override {
    MPI_Bcast(&value, 1, MPI_INT, 0, comm_);
    return value;
  }

  std::unique_ptr<Ranks> Split(int group) override {
    MPI_Comm part;
    MPI_Comm_split(comm_, group, rank_, &part);
    return std::make_unique<MpiRanks>(part, false);
  }

 private:
  MPI_Comm comm_;
  bool finalize_;
  int rank_ = 0, count_ = 1, on_this_machine_ = 1;
};

// Whether a launcher started this process as a rank: Open MPI's mpirun, a
// PMIx launcher (srun --mpi=pmix) or a PMI one (srun --mpi=pmi2, hydra).
// A process started on its own never initialises MPI, so it behaves as a
// build without it.
bool StartedAsRank() {
  for (const char* name : {"OMPI_COMM_WORLD_SIZE", "PMIX_RANK", "PMI_RANK", "PMI_SIZE"})
    if (std::getenv(name) != nullptr) return true;
  return false;
}

}  // namespace

std::unique_ptr<Ranks> JoinJob(int& argc, char**& argv) {
  if (!StartedAsRank()) return nullptr;
  int provided = 0;
  MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
  // Every MPI failure ends the job with a message (the default for the world).
  MPI_Comm_set_errhandler(MPI_COMM_WORLD, MPI_ERRORS_ARE_FATAL);
  return std::make_unique<MpiRanks>(MPI_COMM_WORLD, true);
}

}  // namespace mcsim
