#include "batch/command_output.h"

#include <csignal>
#include <fstream>
#include <iostream>

#include "batch/plot_output.h"

namespace mcsim {
namespace {

// Set by Ctrl-C; a signal handler can reach nothing but a flag like this.
volatile std::sig_atomic_t interrupt_pressed = 0;

void OnInterrupt(int) { interrupt_pressed = 1; }

}  // namespace

InterruptKey::InterruptKey() {
  interrupt_pressed = 0;
  previous_ = std::signal(SIGINT, OnInterrupt);
}

InterruptKey::~InterruptKey() { std::signal(SIGINT, previous_); }

bool InterruptKey::Pressed() { return interrupt_pressed != 0; }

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
  if (!outputs.interruption.empty()) std::cerr << "mcsim " << command << ": " << outputs.interruption << '\n';
  if (options.json_path != "-" && options.csv_path != "-")
    std::cout << outputs.result_text << "seed = " << outputs.seed << '\n' << std::flush;
  bool ok = true;
  if (!options.json_path.empty()) ok = WriteOutput(command, options.json_path, outputs.json()) && ok;
  if (!options.csv_path.empty()) ok = WriteOutput(command, options.csv_path, outputs.csv()) && ok;
  if (WantsPicture(options)) {
    if (options.view.empty()) {
      ok = WritePictures(command, options, *outputs.picture) && ok;
    } else {
      platform::Surface client(options.width, options.height);
      outputs.draw_view(options.view, client);
      ok = WritePictures(command, options, client) && ok;
    }
  }
  return ok ? 0 : 1;
}

}  // namespace mcsim
