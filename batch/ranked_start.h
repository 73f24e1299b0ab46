// How the ranks of a job start a command together: what they refuse, and
// the seed, threads and ranks each rank's options take for the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/ranks.h"
#include "batch/run_options.h"

namespace mcsim {

// "rank 2 of 4", for the messages of a rank.
std::string RankText(const simcore::BlockRanks& ranks);

// The message refusing `options` on more than one rank, or nullopt: the
// classic table is one sequence, drawn in one process.
std::optional<std::string> RefusedOnRanks(const RunOptions& options, const Ranks& ranks);

// Collective: every rank takes rank 0's seed (given, or from its clock),
// without --threads its share of this machine's processors, and `ranks`.
void JoinRun(RunOptions& options, Ranks& ranks);

// Collective after each rank has prepared its run: nullopt when every rank
// is ready; else the message this rank prints (its own failure, naming it,
// or at rank 0 which rank failed; empty at the other ranks).
std::optional<std::string> AgreeReady(Ranks* ranks, std::string_view command, const std::string& failure);

// Collective after each rank has read its data files: nullopt when every
// rank read the same values as rank 0 (`values`, as bytes); else the
// message this rank prints, as for AgreeReady. Ranks whose values differ
// would compute different shares, or wait for each other for ever.
std::optional<std::string> AgreeSameData(Ranks* ranks, std::string_view command, std::string_view values);

}  // namespace mcsim
