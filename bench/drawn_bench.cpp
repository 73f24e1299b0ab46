// What drawing a run in a simulator's window costs: for each of the four
// simulators, the same run of 2000 trajectories from the same seed, headless
// (an observer that draws nothing, as mcsim's does) and drawn into the window
// on the offscreen platform. Each iteration runs them in turn; the counters
// give their mean times and the median of the iterations' ratios drawn /
// headless, which a busy machine moves least, and drawn / consuming, against
// a headless run whose observer takes in every segment (so the engine
// computes their pixels and pens, which a headless run skips). DEPTHMC reads its X-ray data
// files from the current directory or beside the executable: run it in the
// build's bin directory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "depthdist/app/run_phi_rho_z.h"
#include "depthdist/app/xray_data_directory.h"
#include "depthdist/engine/depth_simulation.h"
#include "gaspath/app/run_gas_simulation.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/vapormc_program.h"
#include "gaspath/engine/gas_simulation.h"
#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "multilayer/app/run_simulation.h"
#include "multilayer/engine/layer_simulation.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/message_box.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/foilmc_program.h"
#include "singlescatter/app/run_simulation.h"
#include "singlescatter/engine/foil_simulation.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::uint16_t kSeed = 1234;

// Draws nothing, answers No to the restart question and is never
// interrupted. With kConsume it adds up what it is handed, so that the
// engine computes every segment's pixels and pen, as for a window; without,
// the compiler drops that work, as in mcsim.
template <class Run, bool kConsume>
struct HeadlessObserver {
  double sum = 0;
  std::uint16_t AttemptSeed() { return kSeed; }
  void AttemptStarted(const Run&) {}
  void RunStarted(const Run&) {}
  void DrawSegment(const simcore::Segment& s) {
    if constexpr (kConsume) sum += s.x1 + s.y1 + s.x2 + s.y2 + s.red;
  }
  void DrawSpecimenMarker(double) {}
  bool PollEscape() { return false; }
  bool AskRestart() { return false; }
  void TrajectoryFinished(const Run&) {}
  void PrimaryFinished(const Run&) {}
};

template <bool kConsume>
struct HeadlessDepthObserver {
  double sum = 0;
  bool PollEscape() { return false; }
  void DataRead() {}
  void Geometry(const depthmc::DepthGeometry&) {}
  void LineStart(depthmc::XrayLine, std::int32_t) {}
  void PhotonDot(depthmc::XrayLine line, double y, double z) {
    if constexpr (kConsume) sum += static_cast<int>(line) + y + z;
  }
  void TrajectoryDone(std::int32_t, std::int32_t) {}
  void LineEnd(depthmc::XrayLine, const depthmc::DepthBins&) {}
  void Interrupted() {}
  void RunEnd(const depthmc::DepthRun&) {}
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

template <class F>
double Time(F&& f) {
  const Clock::time_point start = Clock::now();
  f();
  return Seconds(Clock::now() - start);
}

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

// A simulator's window at the benchmark's client size, its program's state
// fixed to the benchmark's seed.
template <class Program>
struct DrawnWindow {
  Program program;
  shell::SimulatorFrame frame;
  bool created;
  explicit DrawnWindow(const shell::SimulatorDescription& description)
      : frame(description, &program), created(frame.Create()) {
    platform::ProcessPendingEvents();
    SizeClient(frame.window());
    program.state.fixed_seed = kSeed;
  }
};

// Runs `headless` (plain and consuming) and `drawn` in turn at every
// iteration and reports the times and the median ratios.
template <class Headless, class Drawn>
void Compare(benchmark::State& state, bool created, Headless headless, Drawn drawn) {
  if (!created) {
    state.SkipWithError("the window could not be created");
    return;
  }
  double headless_sum = 0, drawn_sum = 0;
  std::vector<double> ratios, consuming_ratios;
  for (auto _ : state) {
    const double h = Time([&] { headless(std::false_type{}); });
    const double c = Time([&] { headless(std::true_type{}); });
    platform::automation::Reset();
    // The restart question, where a trajectory leaves the plot, is answered No.
    platform::automation::AnswerNextMessageBox(platform::kIdNo);
    const double d = Time(drawn);
    headless_sum += h;
    drawn_sum += d;
    ratios.push_back(d / h);
    consuming_ratios.push_back(d / c);
  }
  const auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const auto n = static_cast<double>(state.iterations());
  state.counters["headless_s"] = headless_sum / n;
  state.counters["drawn_s"] = drawn_sum / n;
  state.counters["drawn/headless"] = median(ratios);
  // What drawing costs beyond the engine's computing of what is drawn.
  state.counters["drawn/consuming"] = median(consuming_ratios);
}

layermc::ParameterStore LayerSpecimen() {
  layermc::ParameterStore params;
  params.run.tn_text.Reset("2000");
  params.ConvertTexts();
  return params;
}

void BM_Layer(benchmark::State& state) {
  DrawnWindow<layermc::LayerMcProgram> w(layermc::LayerMcDescription());
  Compare(
      state, w.created,
      [&](auto consume) {
        const layermc::ParameterStore params = LayerSpecimen();
        simcore::RunMemory memory;
        layermc::LayerRun run;
        HeadlessObserver<layermc::LayerRun, decltype(consume)::value> observer;
        layermc::RunLayerSimulation(params, memory, kWidth, kHeight, run, observer);
        benchmark::DoNotOptimize(run.tally.bse);
        benchmark::DoNotOptimize(observer.sum);
      },
      [&] {
        w.program.state.params = LayerSpecimen();
        w.program.state.memory = {};
        layermc::RunSimulation(w.frame, w.program.state);
        benchmark::DoNotOptimize(w.program.state.run.tally.bse);
      });
}

vapormc::GasParameterStore GasSpecimen() {
  vapormc::GasParameterStore params;
  params.run.n_text.Reset("2000");
  params.ConvertTexts();
  return params;
}

void BM_Gas(benchmark::State& state) {
  DrawnWindow<vapormc::VaporMcProgram> w(vapormc::VaporMcDescription());
  Compare(
      state, w.created,
      [&](auto consume) {
        vapormc::GasParameterStore params = GasSpecimen();
        vapormc::GasRunMemory memory;
        vapormc::GasRun run;
        HeadlessObserver<vapormc::GasRun, decltype(consume)::value> observer;
        vapormc::RunGasPathSimulation(params, memory, kWidth, kHeight, kSeed, run, observer);
        benchmark::DoNotOptimize(run.tally.bse_at_aperture);
        benchmark::DoNotOptimize(observer.sum);
      },
      [&] {
        w.program.state.params = GasSpecimen();
        w.program.state.memory = {};
        vapormc::RunGasSimulation(w.frame, w.program.state);
        benchmark::DoNotOptimize(w.program.state.run.tally.bse_at_aperture);
      });
}

// The default 500 A aluminium foil, or bulk gold at 20 kV.
foilmc::FoilParameterStore FoilSpecimen(bool bulk_gold) {
  foilmc::FoilParameterStore params;
  params.n_text.Reset("2000");
  if (bulk_gold) {
    params.bulk_mode = true;
    params.eo_text.Reset("20");
    params.z_text.Reset("79");
    params.w_text.Reset("196.967");
    params.rho_text.Reset("19.3");
  }
  params.ConvertTexts();
  return params;
}

void BM_Foil(benchmark::State& state, bool bulk_gold) {
  DrawnWindow<foilmc::FoilMcProgram> w(foilmc::FoilMcDescription());
  Compare(
      state, w.created,
      [&](auto consume) {
        foilmc::FoilParameterStore params = FoilSpecimen(bulk_gold);
        simcore::RunMemory memory;
        foilmc::FoilRun run;
        HeadlessObserver<foilmc::FoilRun, decltype(consume)::value> observer;
        foilmc::RunFoilSimulation(params, memory, kWidth, kHeight, run, observer);
        benchmark::DoNotOptimize(run.tally.bse);
        benchmark::DoNotOptimize(observer.sum);
      },
      [&] {
        w.program.state.params = FoilSpecimen(bulk_gold);
        w.program.state.memory = {};
        foilmc::RunSingleScatteringSimulation(w.frame, w.program.state);
        benchmark::DoNotOptimize(w.program.state.run.tally.bse);
      });
}

// The default silicon at 10 kV runs its K and L lines, 8 N and 4 N
// trajectories: 2004.
depthmc::DepthRunParams DepthParams() {
  depthmc::DepthRunParams params;
  params.n_text = "167";
  params.n = 167;
  return params;
}

// A run in the window reads the specimen's X-ray data first, and so does
// the headless one.
void BM_Depth(benchmark::State& state) {
  DrawnWindow<depthmc::DepthMcProgram> w(depthmc::DepthMcDescription());
  const depthmc::DepthSpecimen specimen = depthmc::DefaultDepthSpecimen();
  const depthmc::DepthRunInput input = depthmc::InputOf(specimen, DepthParams());
  const int z = static_cast<int>(specimen.z);
  bool found = true;
  Compare(
      state, w.created,
      [&](auto consume) {
        xraydata::EdgeAndLineData data;
        const std::filesystem::path directory = depthmc::XrayDataDirectory();
        found = found && !xraydata::ReadEdgeData(directory, z, data) && !xraydata::ReadLineData(directory, z, data);
        depthmc::DepthRun run;
        HeadlessDepthObserver<decltype(consume)::value> observer;
        depthmc::RunDepthSimulation(input, data, kWidth, kHeight, kSeed, run, observer);
        benchmark::DoNotOptimize(run.backscattered);
        benchmark::DoNotOptimize(observer.sum);
      },
      [&] {
        w.program.state.params = DepthParams();
        depthmc::RunPhiRhoZ(w.frame, w.program.state);
        benchmark::DoNotOptimize(w.program.state.last.run.backscattered);
      });
  if (!found) state.SkipWithError("the X-ray data files were not found: run in the build's bin directory");
}

BENCHMARK(BM_Layer)->Name("LAYERMC_default_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gas)->Name("VAPORMC_default_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);
// The default foil's run is about a millisecond: what every run costs in the
// window besides its segments (clearing the plot, capturing it when done)
// weighs more than in the others, and its few collisions make long segments
// across the foil, whose pixels alone cost the window more than half the
// headless run.
BENCHMARK_CAPTURE(BM_Foil, default, false)->Name("FOILMC_default_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Foil, bulk_gold, true)->Name("FOILMC_bulk_Au_20kV_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Depth)->Name("DEPTHMC_default_2000/DrawnAgainstHeadless")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path config = std::filesystem::temp_directory_path() / "drawn_bench_config";
  std::filesystem::create_directories(config);
  setenv("MCSUITE_CONFIG_DIR", config.c_str(), 1);
  platform::Application application(argc, argv);
  platform::automation::Start();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
