// What every mcsim command does around its run: Ctrl-C as the Escape key,
// and writing its outputs to files or standard output.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "batch/run_options.h"

namespace platform {
class Surface;
}

namespace mcsim {

// Ctrl-C interrupts the run like the Escape key in a window, for as long as
// this object lives.
class InterruptKey {
 public:
  InterruptKey();
  ~InterruptKey();
  InterruptKey(const InterruptKey&) = delete;
  InterruptKey& operator=(const InterruptKey&) = delete;
  // Whether Ctrl-C was pressed since the object was made.
  static bool Pressed();

 private:
  void (*previous_)(int);
};

// Writes `text` to `path`, or to standard output for "-". A file is replaced
// only once the whole text is written, so a failed write leaves the old one
// as it was; the failure is reported on standard error.
bool WriteOutput(std::string_view command, const std::string& path, const std::string& text);
// The same for the bytes of a file at `path`, never standard output.
bool WriteOutputFile(std::string_view command, const std::string& path, std::span<const std::uint8_t> bytes);

// What a finished run hands to the output step.
struct RunOutputs {
  std::string interruption;  // such as "interrupted after 12 trajectories"; empty for a run that completed
  std::string result_text;   // the window's lines, each ending in a line break
  std::uint16_t seed = 0;
  std::function<std::string()> json, csv;
  // The run's own picture when the options asked for it, and what draws the
  // result view the options name on a white client area.
  const platform::Surface* picture = nullptr;
  std::function<void(std::string_view view, platform::Surface& client)> draw_view;
};

// Reports an interruption, prints the result lines and the seed unless the
// JSON or the CSV takes standard output, and writes the JSON, the CSV and
// the picture files the options ask for; returns the exit status: 1 when an
// output could not be written. Over ranks, only rank 0 reports and writes.
int FinishRun(std::string_view command, const RunOptions& options, const RunOutputs& outputs);

}  // namespace mcsim
