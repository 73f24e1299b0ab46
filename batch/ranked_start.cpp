/*
 * Gives the processes of one job a common start: a shared seed, a thread count that divides the
 * machine, and a joint verdict on whether to go on. The two Agree functions return nullopt to
 * proceed, a message for this rank to print, or an empty string to stop without one. Each
 * collective call has to be reached by every rank, so it comes before a rank's own result can end
 * the function.
 */
#include "batch/ranked_start.h"

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "physics/run_seed.h"

namespace mcsim {
namespace {

// The processors this process may run on (mpirun and srun may bind it).
int ProcessorsAllowed() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return static_cast<int>(std::thread::hardware_concurrency());
  return CPU_COUNT(&set);
}

// FNV-1a of `bytes`, folded to a non-negative int for the collectives.
int Fingerprint(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Clearing the top bit keeps the cast non-negative, so two hashes that differ in that bit alone
  // count as equal.
  return static_cast<int>(hash & 0x7fffffffu);
}

}  // namespace

std::string RankText(const simcore::BlockRanks& ranks) {
  return "rank " + std::to_string(ranks.Rank()) + " of " + std::to_string(ranks.Count());
}

std::optional<std::string> RefusedOnRanks(const RunOptions& options, const Ranks& ranks) {
  if (options.rng == RngKind::kTable)
    return "--rng table draws one sequence in one process and cannot be split over " +
           std::to_string(ranks.Count()) + " ranks; use --rng counter";
  return std::nullopt;
}

void JoinRun(RunOptions& options, Ranks& ranks) {
  // FromFirst is called even by a rank that was given a seed, since the exchange needs all of
  // them.
  options.seed = static_cast<std::uint16_t>(ranks.FromFirst(options.seed ? *options.seed : mcphysics::ClockSeed()));
  if (!options.threads) {
    const int machine = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 16 cores and 4 ranks here each takes 4 threads, or 2 if bound to 2 processors; with 32
    // ranks the quotient is 0 and becomes 1.
    options.threads = std::max(1, std::min(ProcessorsAllowed(), machine / ranks.CountOnThisMachine()));
  }
  options.ranks = &ranks;
}

std::optional<std::string> AgreeReady(Ranks* ranks, std::string_view command, const std::string& failure) {
  if (ranks == nullptr) return failure.empty() ? std::nullopt : std::optional(failure);
  // The count is one above the highest rank number, so the minimum is the lowest failing rank, or
  // the count itself when none failed.
  const int none = ranks->Count();
  const int first_failed = ranks->MinOf(failure.empty() ? none : ranks->Rank());
  if (first_failed == none) return std::nullopt;
  if (!failure.empty()) {
    const std::string prefix = "mcsim " + std::string(command) + ": ";
    // Drops the command prefix from the failure so that it appears once, ahead of the rank.
    const std::string rest = failure.starts_with(prefix) ? failure.substr(prefix.size()) : failure;
    return prefix + RankText(*ranks) + ": " + rest;
  }
  if (ranks->Rank() == 0)
    return "mcsim " + std::string(command) + ": rank " + std::to_string(first_failed) + " of " +
           std::to_string(ranks->Count()) + " could not start its share, so the job has no result";
  return std::string();
}

std::optional<std::string> AgreeSameData(Ranks* ranks, std::string_view command, std::string_view values) {
  if (ranks == nullptr) return std::nullopt;
  const int mine = Fingerprint(values);
  const bool differs = ranks->FromFirst(mine) != mine;
  const int none = ranks->Count();
  // Rank 0 compares its value with itself and so is never the one that differs.
  const int first_differing = ranks->MinOf(differs ? ranks->Rank() : none);
  if (first_differing == none) return std::nullopt;
  const std::string prefix = "mcsim " + std::string(command) + ": ";
  if (differs) return prefix + RankText(*ranks) + ": its data files hold other values than rank 0's";
  if (ranks->Rank() == 0)
    return prefix + "rank " + std::to_string(first_differing) + " of " + std::to_string(ranks->Count()) +
           " read other data than rank 0, so the job has no result";
  return std::string();
}

}  // namespace mcsim
