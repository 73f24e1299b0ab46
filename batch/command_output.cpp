#include "batch/command_output.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>

#include "batch/ranked_start.h"

namespace mcsim {
namespace {

// Set by Ctrl-C, read by a run's worker threads: a lock-free atomic is safe
// both in a signal handler and across threads.
std::atomic<bool> interrupt_pressed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterrupt(int) { interrupt_pressed = true; }

}  // namespace

InterruptKey::InterruptKey() {
  interrupt_pressed = false;
  previous_ = std::signal(SIGINT, OnInterrupt);
}

InterruptKey::~InterruptKey() { std::signal(SIGINT, previous_); }

bool InterruptKey::Pressed() { return interrupt_pressed; }

bool WriteOutput(std::string_view command, const std::string& path, const std::string& text) {
  if (path == "-") {
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (file) return true;
  std::cerr << "mcsim " << command << ": cannot write " << path << '\n';
  return false;
}

int FinishRun(std::string_view command, const RunOptions& options, const RunOutputs& outputs) {
  // Over ranks, rank 0 holds the merged result and alone reports and writes it.
  if (options.ranks != nullptr && options.ranks->Rank() != 0) return 0;
  const std::string speaker =
      options.ranks != nullptr ? std::string(command) + ": " + RankText(*options.ranks) : std::string(command);
  if (!outputs.interruption.empty()) std::cerr << "mcsim " << command << ": " << outputs.interruption << '\n';
  if (options.json_path != "-" && options.csv_path != "-")
    std::cout << outputs.result_text << "seed = " << outputs.seed << '\n' << std::flush;
  bool ok = true;
  if (!options.json_path.empty()) ok = WriteOutput(speaker, options.json_path, outputs.json()) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput(speaker, options.csv_path, outputs.csv()) && ok;
  return ok ? 0 : 1;
}

}  // namespace mcsim
