/*
 * Registers the shared options on a CLI11 command and checks them against each other after
 * parsing. An option with a restricted value gets a check that refuses bad text with a usage
 * message, and its callback then converts text that has already passed. The numeric options use
 * one parser for both steps, so the two cannot disagree on what is valid. CheckRunOptions covers
 * what a single option cannot see, such as two outputs in one file or a picture asked of a counter
 * run, and ThreadCount settles the default that depends on the generator.
 */
#include "batch/run_options.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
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

// Zero is a valid seed: callers test whether the optional holds a value, not the number in it. The
// bounds make the narrowing cast lossless.
std::optional<std::uint16_t> Seed(std::string_view text) {
  const std::optional<int> seed = WholeNumber(text, 0, 65535);
  if (!seed) return std::nullopt;
  return static_cast<std::uint16_t>(*seed);
}

// Splits at the first 'x', so "640x480" gives 640 and 480. The width has a fixed minimum, while
// the height's comes from the command's layout.
std::optional<std::pair<int, int>> Size(std::string_view text, int min_height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> w = WholeNumber(text.substr(0, x), kMinSize, kMaxSize);
  const std::optional<int> h = WholeNumber(text.substr(x + 1), min_height, kMaxSize);
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

// A minimum height of 100 equals the width's, so one range describes both; 240 would give "from
// 100x240 to 10000x10000 pixels".
std::string SizeUsage(int min_height) {
  const std::string range = min_height == kMinSize ? "each from 100 to 10000 pixels"
                                                   : "from 100x" + std::to_string(min_height) +
                                                         " to 10000x10000 pixels";
  return "--size takes WxH, " + range + ", such as 640x480";
}

// A check that refuses with `usage` whatever `parses` cannot read.
template <class Parse>
ValueCheck UsageCheck(Parse parses, std::string usage) {
  // The parser and the text are held by value because the check is run during parsing, after the
  // function that built it has returned. The parser may return a bool or an optional, as both can
  // be tested here.
  return [parses, usage = std::move(usage)](std::string_view text) -> std::optional<std::string> {
    if (parses(text)) return std::nullopt;
    return usage;
  };
}

// The file an output path names, as device and inode; "-" is standard
// output's. nullopt when there is no such file yet.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
  // The keyword "struct" is needed because a function named stat hides the type.
  struct stat status {};
  // Asking the descriptor finds the file standard output is redirected to, so "--json - --csv
  // out.txt > out.txt" is recognised as one file. stat follows symbolic links, and hard links
  // share an inode, so both count as the same file too.
  if ((path == "-" ? ::fstat(STDOUT_FILENO, &status) : ::stat(path.c_str(), &status)) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// Whether two output paths name one file, however each is spelt: the same
// file when both exist, else the same absolute path once ".", ".." and the
// links of the directories that exist are resolved.
bool SameOutput(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto a_file = FileIdentity(a), b_file = FileIdentity(b);
  // When just one of the two exists, an empty optional is compared with a filled one and they
  // count as different. Only two missing files go on to the comparison of paths.
  if (a_file || b_file) return a_file == b_file;
  if (a == "-" || b == "-") return false;
  std::error_code error_a, error_b;
  // weakly_canonical accepts a path whose last parts do not exist yet, which is the usual case for
  // an output about to be created.
  const std::filesystem::path a_path = std::filesystem::weakly_canonical(std::filesystem::absolute(a), error_a);
  const std::filesystem::path b_path = std::filesystem::weakly_canonical(std::filesystem::absolute(b), error_b);
  // A path that cannot be resolved counts as different, so the outputs are not refused on that
  // ground.
  return !error_a && !error_b && a_path == b_path;
}

}  // namespace

// The callbacks keep a reference to `options`, which must therefore outlive the parsing of
// `command`. What is needed from `texts` later is copied, so `texts` may be a temporary.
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
  // The check lets through these two words alone, so the callback need compare with only one of
  // them.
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
  const auto engine = [](std::string_view text) { return text == "scalar" || text == "batch"; };
  command
      .add_option_function<std::string>(
          "--engine",
          [&options](const std::string& text) {
            // Without --engine the value stays kAuto, which lets CheckRunOptions tell an explicit
            // choice from the default.
            options.engine = text == "batch" ? EngineKind::kBatch : EngineKind::kScalar;
          },
          "with --rng counter: batch runs the trajectories in\n"
          "SIMD lanes (the default), scalar one at a time;\n"
          "both give the same bytes")
      ->option_text("scalar|batch")
      ->check(Checked(UsageCheck(engine, "--engine takes scalar or batch")))
      ->group(run);
  const int min_height = texts.min_height;
  // Holds its own copy of the minimum height, and serves both the check and the callback.
  const auto size = [min_height](std::string_view text) { return Size(text, min_height); };
  // The callback dereferences the parsed size without a test; it relies on the check having
  // accepted the same text under the same limits.
  command
      .add_option_function<std::string>(
          "--size",
          [&options, size](const std::string& text) { std::tie(options.width, options.height) = *size(text); },
          "plot size in pixels the run is laid out for (640x480)")
      ->option_text("WxH")
      ->check(Checked(UsageCheck(size, SizeUsage(min_height))))
      ->group(run);
  // A command with no text for this question does not get the option at all, and
  // restart_out_of_plot keeps its default of false.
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
    // TakeAll gathers repeated --sweep options in the order given. The texts are stored as they
    // are; FinishSweep parses them later, when the names the command can sweep are known.
    command.add_option("--sweep", options.sweep_texts, texts.sweep)
        ->option_text("NAME=START:STOP:STEP")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->group(run);
  }
  command.add_option("--json", options.json_path, texts.json)->option_text("PATH")->group("Output");
  command.add_option("--csv", options.csv_path, texts.csv)->option_text("PATH")->group("Output");
  command
      .add_option("--png", options.png_path,
                  "the picture the window shows after the run, below its\n"
                  "icon bar, at --size, as a PNG file")
      ->option_text("PATH")
      ->group("Output");
  command
      .add_option("--bmp", options.bmp_path,
                  "the same picture as the 16-colour BMP file the window's\n"
                  "Save As writes")
      ->option_text("PATH")
      ->group("Output");
  if (!texts.views.empty()) {
    std::string view_names, view_choices;  // "nbse|ebse", "nbse or ebse"
    // Three views give "nbse|ebse|profile" for the help and "nbse, ebse or profile" for the
    // message; the last name is joined with "or".
    for (std::size_t i = 0; i < texts.views.size(); ++i) {
      view_names += (i == 0 ? "" : "|") + texts.views[i];
      view_choices += (i == 0 ? "" : i + 1 == texts.views.size() ? " or " : ", ") + texts.views[i];
    }
    // Written out instead of using UsageCheck because the message quotes the refused text.
    const auto view_check = [names = texts.views, view_choices](std::string_view text) -> std::optional<std::string> {
      if (std::find(names.begin(), names.end(), text) != names.end()) return std::nullopt;
      return "--view " + std::string(text) + " is not a result view of this command; it takes " + view_choices;
    };
    command
        .add_option("--view", options.view,
                    "draw a result view of the run instead of its trajectories\n"
                    "into the --png and --bmp files")
        ->option_text(view_names)
        ->check(Checked(view_check))
        ->group("Output");
  }
  // Extends the footer already set, so a command must set its own footer before this call or it
  // would replace the example.
  command.footer(command.get_footer() + "\n\nThe picture the window shows after a run, as a PNG file:\n  mcsim " +
                 command.get_name() + " --seed 1 --png run.png");
}

// An explicit count wins whatever the generator. JoinRun fills in the count for a rank of a job,
// so the defaults below serve runs outside one. hardware_concurrency may return 0 when the number
// is unknown, hence the lower bound of 1.
int ThreadCount(const RunOptions& options, bool sweep) {
  if (options.threads) return *options.threads;
  if (!sweep && options.rng == RngKind::kTable) return 1;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Returns the first refusal found, so the order of the tests decides which message a user with
// several conflicts sees. The standard output test comes first because SameOutput would also match
// two "-" paths, with a less exact message.
std::optional<std::string> CheckRunOptions(const RunOptions& options) {
  if (options.json_path == "-" && options.csv_path == "-")
    return "--json and --csv cannot both write to standard output";
  for (const auto& [option, path] : {std::pair{"--png", &options.png_path}, std::pair{"--bmp", &options.bmp_path}})
    if (*path == "-") return std::string(option) + " writes a file; it cannot write to standard output";
  // Two outputs written to one file, the later would silently take the
  // earlier's place.
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--json", &options.json_path}, {"--csv", &options.csv_path},
      {"--png", &options.png_path}, {"--bmp", &options.bmp_path}};
  // Compares each pair once. Empty paths are outputs nobody asked for, and must be skipped because
  // two of them would compare as equal.
  for (std::size_t i = 0; i < std::size(outputs); ++i)
    for (std::size_t j = i + 1; j < std::size(outputs); ++j)
      if (!outputs[i].second->empty() && !outputs[j].second->empty() &&
          SameOutput(*outputs[i].second, *outputs[j].second))
        return std::string(outputs[i].first) + " and " + outputs[j].first + " cannot both write to the same file";
  if (!options.view.empty() && !WantsPicture(options)) return "--view draws into the --png or --bmp file: give one";
  // The picture is the trajectories as the window draws them, one after
  // another from the table; a counter run computes no drawing order.
  if (WantsPicture(options) && options.rng == RngKind::kCounter)
    return "--png and --bmp draw a --rng table run, as the window does; they cannot be used with --rng counter";
  // A sweep is many runs; the picture is of one.
  if (WantsPicture(options) && !options.sweep_texts.empty())
    return "--png and --bmp draw a single run; they cannot be used with --sweep";
  // Any explicit --engine is refused with the table, "scalar" included, although the table does
  // run one trajectory at a time.
  if (options.engine != EngineKind::kAuto && options.rng == RngKind::kTable)
    return "--engine takes effect with --rng counter only; the table runs one trajectory at a time";
  return std::nullopt;
}

}  // namespace mcsim
