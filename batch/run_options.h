// The options every mcsim command shares: the seed, the generator and the
// number of threads, the plot size, the answer to the out-of-plot question
// where a command asks it, the JSON and CSV targets and the picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/sweep_grid.h"

namespace CLI {
class App;
}  // namespace CLI

namespace mcsim {

class Ranks;

// The random numbers of a run: the classic table, which replays the
// windows bit for bit on one thread, or a counter-based generator whose
// stream for each trajectory depends on the seed and its index alone.
enum class RngKind { kTable, kCounter };

// How a counter run takes its trajectories: in SIMD lanes (the default), or
// one at a time, the way a run that draws its segments takes them; both give
// the same tallies.
enum class EngineKind { kAuto, kScalar, kBatch };

struct RunOptions {
  std::optional<std::uint16_t> seed;  // without one the seed comes from the clock
  RngKind rng = RngKind::kTable;
  std::optional<int> threads;  // without it see ThreadCount
  EngineKind engine = EngineKind::kAuto;
  int width = 640;
  int height = 480;
  bool restart_out_of_plot = false;  // answer the restart question with Yes
  std::string json_path;             // "-" for standard output
  std::string csv_path;
  std::vector<std::string> sweep_texts;  // each --sweep as given
  std::vector<SweepAxis> sweep;          // their grid, once the command's Finish has checked it
  // The window's picture after the run, or the result view `view` (empty
  // for the run's own picture), as PNG and as the 16-colour BMP of Save As.
  std::string png_path;
  std::string bmp_path;
  std::string view;
  Ranks* ranks = nullptr;                // the job's ranks when several share the run; only rank 0 writes
  bool help = false;
};

// The names --view takes: the simulators' result views.
inline constexpr char kNbseView[] = "nbse";        // BSE by exit position
inline constexpr char kEbseView[] = "ebse";        // BSE by exit energy
inline constexpr char kProfileView[] = "profile";  // beam profile at the specimen
inline constexpr char kCurvesView[] = "curves";    // phi(rho z) and f(chi)

// What a command changes in the shared options: the smallest plot height
// its layout allows, and the help texts that name what it asks or writes.
struct RunOptionTexts {
  int min_height = 100;
  std::string out_of_plot;  // help of --out-of-plot; empty for a command that never asks
  std::string json;         // help of --json
  std::string csv;          // help of --csv
  std::string sweep;        // help of --sweep: the names the command sweeps, with an example
  std::vector<std::string> views{};  // what --view takes: the result views of the command's program
};

// Whether the options ask for a picture file.
inline bool WantsPicture(const RunOptions& options) { return !options.png_path.empty() || !options.bmp_path.empty(); }

// Adds "--seed", "--rng", "--threads", "--engine", "--size", "--out-of-plot", "--sweep", "--json",
// "--csv", "--png", "--bmp" and "--view" to `command`, after its own options, in the
// groups "Run" and "Output".
void AddRunOptions(CLI::App& command, RunOptions& options, const RunOptionTexts& texts);

// The threads a run uses: --threads when given, else the machine's cores
// for a sweep or a counter run and one for a single table run.
int ThreadCount(const RunOptions& options, bool sweep);

// The check across the shared options once they are parsed: the message
// refusing them, or nullopt.
std::optional<std::string> CheckRunOptions(const RunOptions& options);

}  // namespace mcsim
