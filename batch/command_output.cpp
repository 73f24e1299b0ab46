/*
 * Turns Ctrl-C into a flag that a run polls, and sends a finished run's texts and pictures to
 * files or standard output. InterruptKey installs the signal handler for its own lifetime, and the
 * handler does nothing but set the shared atomic that Pressed reads. FinishRun is a command's last
 * step: it tries every output asked for and folds the results into one exit status.
 */
#include "batch/command_output.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <span>

#include "batch/plot_output.h"
#include "batch/ranked_start.h"
#include "shell/files/replace_file.h"

namespace mcsim {
namespace {

// Set by Ctrl-C, read by a run's worker threads: a lock-free atomic is safe
// both in a signal handler and across threads.
std::atomic<bool> interrupt_pressed{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterrupt(int) { interrupt_pressed = true; }

bool WriteStandardOutput(std::string_view command, std::string_view text) {
  // The flush brings a failed write to light here; text still in the buffer could fail after the
  // check below had passed.
  std::cout << text << std::flush;
  if (std::cout) return true;
  std::cerr << "mcsim " << command << ": cannot write standard output\n";
  return false;
}

}  // namespace

InterruptKey::InterruptKey() {
  // Cleared before the handler goes in, so that a press from an earlier run does not stop this one
  // and a press just after the install is not lost.
  interrupt_pressed = false;
  previous_ = std::signal(SIGINT, OnInterrupt);
}

// Puts back the handler that was there before, so objects whose lives overlap must end in the
// reverse order of their making.
InterruptKey::~InterruptKey() { std::signal(SIGINT, previous_); }

bool InterruptKey::Pressed() { return interrupt_pressed; }

bool WriteOutput(std::string_view command, const std::string& path, const std::string& text) {
  if (path == "-") return WriteStandardOutput(command, text);
  return WriteOutputFile(command, path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool WriteOutputFile(std::string_view command, const std::string& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  // Asked before the write, because afterwards a file at the path may be the new one. With the
  // error_code a path that cannot be examined counts as no file instead of throwing.
  const bool had_file = std::filesystem::is_regular_file(path, error);
  if (shell::WriteOutputFile(path, bytes) == shell::ReplaceFileResult::kOk) return true;
  std::cerr << "mcsim " << command << ": cannot write " << path;
  if (had_file) std::cerr << "; the file is left as it was";
  std::cerr << '\n';
  return false;
}

int FinishRun(std::string_view command, const RunOptions& options, const RunOutputs& outputs) {
  // Over ranks, rank 0 holds the merged result and alone reports and writes it.
  if (options.ranks != nullptr && options.ranks->Rank() != 0) return 0;
  const std::string speaker =
      options.ranks != nullptr ? std::string(command) + ": " + RankText(*options.ranks) : std::string(command);
  if (!outputs.interruption.empty()) std::cerr << "mcsim " << command << ": " << outputs.interruption << '\n';
  bool ok = true;
  if (options.json_path != "-" && options.csv_path != "-")
    ok = WriteStandardOutput(speaker, outputs.result_text + "seed = " + std::to_string(outputs.seed) + '\n');
  // The write stands to the left of &&, so an output is still tried after an earlier one failed.
  // The text is built only here, when a path asks for it.
  if (!options.json_path.empty()) ok = WriteOutput(speaker, options.json_path, outputs.json()) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput(speaker, options.csv_path, outputs.csv()) && ok;
  if (WantsPicture(options)) {
    if (options.view.empty()) {
      // With no view named, the picture drawn during the run is written, so outputs.picture must
      // not be null here.
      ok = WritePictures(speaker, options, *outputs.picture) && ok;
    } else {
      // A named view is drawn afresh from the result on a surface of its own.
      platform::Surface client(options.width, options.height);
      outputs.draw_view(options.view, client);
      ok = WritePictures(speaker, options, client) && ok;
    }
  }
  return ok ? 0 : 1;
}

}  // namespace mcsim
