// What drawing a run in LAYERMC's window costs: the same 2000 trajectories of
// the default specimen, from the same seed, run headless (an observer that
// draws nothing, as mcsim's does) and drawn segment by segment into the
// window on the offscreen platform. Each iteration runs both in turn and the
// counters give their times and the ratio drawn / headless.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "multilayer/app/run_simulation.h"
#include "multilayer/engine/layer_simulation.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/message_box.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// HeadlessObserver returns this seed to the one run and program.state.fixed_seed hands it to the
// other; the ratio compares equal work only while both use the same value.
constexpr std::uint16_t kSeed = 1234;

// Draws nothing and, asked about a segment outside the plot, draws on.
struct HeadlessObserver {
  std::uint16_t AttemptSeed() { return kSeed; }
  void AttemptStarted(const layermc::LayerRun&) {}
  void DrawSegment(const simcore::Segment&) {}
  bool PollEscape() { return false; }
  bool AskRestart() { return false; }
  void TrajectoryFinished(const layermc::LayerRun&) {}
};

layermc::ParameterStore Specimen() {
  layermc::ParameterStore params;
  params.run.tn_text.Reset("2000");
  params.ConvertTexts();
  return params;
}

// Grows or shrinks the outer window by what the client area lacks: a client 630 wide inside an
// outer width of 650 asks for 660. Events are processed after each move so that the next pass
// reads the new size. It gives up after three moves without reporting whether the size was
// reached.
void SizeClient(platform::Window& window) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const platform::Rect outer = window.WindowRect();
    const platform::Rect client = window.ClientRect();
    if (client.Width() == kWidth && client.Height() == kHeight) return;
    window.MoveTo({outer.left, outer.top, outer.left + outer.Width() + kWidth - client.Width(),
                   outer.top + outer.Height() + kHeight - client.Height()});
    platform::ProcessPendingEvents();
  }
}

void BM_DrawnAgainstHeadless(benchmark::State& state) {
  layermc::LayerMcProgram program;
  shell::SimulatorFrame frame(layermc::LayerMcDescription(), &program);
  if (!frame.Create()) {
    state.SkipWithError("the window could not be created");
    return;
  }
  platform::ProcessPendingEvents();
  SizeClient(frame.window());
  program.state.fixed_seed = kSeed;

  // The framework's own time covers both runs and their setup, so each run is timed with the
  // steady clock and summed here.
  Clock::duration headless{}, drawn{};
  for (auto _ : state) {
    {
      layermc::ParameterStore params = Specimen();
      simcore::RunMemory memory;
      layermc::LayerRun run;
      HeadlessObserver observer;
      const Clock::time_point start = Clock::now();
      layermc::RunLayerSimulation(params, memory, kWidth, kHeight, run, observer);
      headless += Clock::now() - start;
      benchmark::DoNotOptimize(run.tally.bse);
    }
    {
      // The program's state outlives the iteration, so the parameters and the run memory are set
      // afresh, as the headless run's locals are, before the clock starts.
      program.state.params = Specimen();
      program.state.memory = {};
      platform::automation::Reset();
      // Queued before the run, so that a message box it raises is answered No, matching the false
      // of AskRestart in the headless observer.
      platform::automation::AnswerNextMessageBox(platform::kIdNo);
      const Clock::time_point start = Clock::now();
      layermc::RunSimulation(frame, program.state);
      drawn += Clock::now() - start;
      benchmark::DoNotOptimize(program.state.run.tally.bse);
    }
  }
  // Means per iteration in seconds: 0.5 drawn against 0.2 headless gives a ratio of 2.5.
  const double h = std::chrono::duration<double>(headless).count() / static_cast<double>(state.iterations());
  const double d = std::chrono::duration<double>(drawn).count() / static_cast<double>(state.iterations());
  state.counters["headless_s"] = h;
  state.counters["drawn_s"] = d;
  state.counters["drawn/headless"] = d / h;
}

BENCHMARK(BM_DrawnAgainstHeadless)->Name("Default15kV_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before the Application is built, since Qt picks its platform plugin then. The last
  // argument 0 keeps a value already in the environment, so another platform can be chosen from
  // outside; the 1 below replaces the configuration directory regardless.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path config = std::filesystem::temp_directory_path() / "layer_drawn_bench_config";
  std::filesystem::create_directories(config);
  setenv("MCSUITE_CONFIG_DIR", config.c_str(), 1);
  platform::Application application(argc, argv);
  platform::automation::Start();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
