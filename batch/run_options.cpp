#include "batch/run_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

#include "batch/option_checks.h"

namespace mcsim {
namespace {

constexpr int kMinSize = 100;
constexpr int kMaxSize = 10000;
constexpr int kMaxThreads = 1024;

std::optional<std::uint16_t> Seed(std::string_view text) {
  const std::optional<int> seed = WholeNumber(text, 0, 65535);
  if (!seed) return std::nullopt;
  return static_cast<std::uint16_t>(*seed);
}

std::optional<std::pair<int, int>> Size(std::string_view text, int min_height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> w = WholeNumber(text.substr(0, x), kMinSize, kMaxSize);
  const std::optional<int> h = WholeNumber(text.substr(x + 1), min_height, kMaxSize);
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

std::string SizeUsage(int min_height) {
  const std::string range = min_height == kMinSize ? "each from 100 to 10000 pixels"
                                                   : "from 100x" + std::to_string(min_height) +
                                                         " to 10000x10000 pixels";
  return "--size takes WxH, " + range + ", such as 640x480";
}

// A check that refuses with `usage` whatever `parses` cannot read.
template <class Parse>
ValueCheck UsageCheck(Parse parses, std::string usage) {
  return [parses, usage = std::move(usage)](std::string_view text) -> std::optional<std::string> {
    if (parses(text)) return std::nullopt;
    return usage;
  };
}

}  // namespace

void AddRunOptions(CLI::App& command, RunOptions& options, const RunOptionTexts& texts) {
  const std::string run = "Run";
  command
      .add_option_function<std::string>(
          "--seed", [&options](const std::string& text) { options.seed = Seed(text); },
          "random seed 0 to 65535, to replay a run exactly;\n"
          "without it the seed comes from the clock and is printed")
      ->option_text("N")
      ->check(Checked(UsageCheck(Seed, "--seed takes a whole number from 0 to 65535")))
      ->group(run);
  const auto rng = [](std::string_view text) { return text == "table" || text == "counter"; };
  command
      .add_option_function<std::string>(
          "--rng",
          [&options](const std::string& text) { options.rng = text == "counter" ? RngKind::kCounter : RngKind::kTable; },
          "random numbers: table (the default) replays the\n"
          "window bit for bit on one thread; counter gives\n"
          "the same bytes on any number of threads")
      ->option_text("table|counter")
      ->check(Checked(UsageCheck(rng, "--rng takes table or counter")))
      ->group(run);
  const auto threads = [](std::string_view text) { return WholeNumber(text, 1, kMaxThreads); };
  command
      .add_option_function<std::string>(
          "--threads", [&options, threads](const std::string& text) { options.threads = threads(text); },
          "threads to run on (default: the machine's cores\n"
          "for a sweep or --rng counter, one otherwise)")
      ->option_text("N")
      ->check(Checked(UsageCheck(threads, "--threads takes a whole number from 1 to " + std::to_string(kMaxThreads))))
      ->group(run);
  const int min_height = texts.min_height;
  const auto size = [min_height](std::string_view text) { return Size(text, min_height); };
  command
      .add_option_function<std::string>(
          "--size",
          [&options, size](const std::string& text) { std::tie(options.width, options.height) = *size(text); },
          "plot size in pixels the run is laid out for (640x480)")
      ->option_text("WxH")
      ->check(Checked(UsageCheck(size, SizeUsage(min_height))))
      ->group(run);
  if (!texts.out_of_plot.empty()) {
    const auto answer = [](std::string_view text) { return text == "continue" || text == "restart"; };
    command
        .add_option_function<std::string>(
            "--out-of-plot", [&options](const std::string& text) { options.restart_out_of_plot = text == "restart"; },
            texts.out_of_plot)
        ->option_text("continue|restart")
        ->check(Checked(UsageCheck(answer, "--out-of-plot takes continue or restart")))
        ->group(run);
  }
  if (!texts.sweep.empty()) {
    command.add_option("--sweep", options.sweep_specs, texts.sweep)
        ->option_text("NAME=START:STOP:STEP")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->group(run);
  }
  command.add_option("--json", options.json_path, texts.json)->option_text("PATH")->group("Output");
  command.add_option("--csv", options.csv_path, texts.csv)->option_text("PATH")->group("Output");
}

int ThreadCount(const RunOptions& options, bool sweep) {
  if (options.threads) return *options.threads;
  if (!sweep && options.rng == RngKind::kTable) return 1;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::optional<std::string> CheckRunOptions(const RunOptions& options) {
  if (options.json_path == "-" && options.csv_path == "-")
    return "--json and --csv cannot both write to standard output";
  return std::nullopt;
}

}  // namespace mcsim
