#include "singlescatter/app/run_simulation.h"

#include <string>

#include "physics/run_seed.h"
#include "shell/annotations/micron_marker.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
#include "shell/platform/key_poll.h"
#include "shell/platform/surface.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/engine/foil_result_lines.h"
#include "singlescatter/engine/foil_simulation.h"

namespace foilmc {
namespace {

using platform::kBlack;
using platform::kWhite;

constexpr platform::Point kHeaderAt{5, 30};
constexpr platform::Colour kBeamRed = platform::Rgb(255, 0, 0);
constexpr shell::RunStatusLayout kStatusLayout{.escape = {300, 25}, .progress = {150, 25}};
constexpr shell::StatusPlace kBroadeningAt{150, 25};

// Draws each attempt of the run in the window as the engine reports it.
class PlotObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, FoilMcState& state, std::string header)
      : frame_(frame), state_(state), header_(std::move(header)), status_(frame, kStatusLayout) {}

  std::uint16_t AttemptSeed() { return state_.fixed_seed ? *state_.fixed_seed : mcphysics::ClockSeed(); }

  void AttemptStarted(const FoilRun& run) {
    platform::Window& window = frame_.window();
    frame_.BeginPlot();
    // The graphs show a bulk specimen's backscatter only.
    for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, run.bulk_mode);
    window.DrawMenuBar();
    const FoilPlotGeometry& g = run.geometry;
    auto dc = window.GetDC();
    dc->TextOut(kHeaderAt, header_, kBlack);
    status_.wait_cursor.Show();
    status_.DrawEscapeText(dc.surface(), shell::kStatusBlue);
    if (!run.bulk_mode) {
      dc->TextOut({5, g.y_surface + 20}, "  Thick(A)=" + std::string(state_.params.thickness_text.text.View()),
                  kBlack);
    }
    dc->Line({20, g.y_surface}, {g.width - 20, g.y_surface}, kBlack);
    if (!run.bulk_mode) dc->Line({20, g.y_bottom}, {g.width - 20, g.y_bottom}, kBlack);
    const int beam_offset = static_cast<int>(run.sin_t / run.cos_t * 10);
    dc->Line({g.x_beam - beam_offset, g.y_surface - 10}, {g.x_beam, g.y_surface}, kBeamRed);
    if (run.bulk_mode)
      shell::DrawMicronMarker(dc.surface(), shell::MarkerMode::kTrajectoryPlot, g.scale_x, g.scale_y, g.y_bottom);
    status_.DrawProgress(dc.surface(), run.tally.done, state_.params.n, kBlack);
  }

  void DrawSegment(const Segment& segment) {
    auto dc = frame_.window().GetDC();
    dc->Line({segment.x1, segment.y1}, {segment.x2, segment.y2}, platform::Rgb(segment.red, 0, 0));
  }

  bool PollEscape() { return platform::PollEscape() != 0; }

  void TrajectoryFinished(const FoilRun& run) {
    auto dc = frame_.window().GetDC();
    status_.UpdateProgress(dc.surface(), run.tally.done, state_.params.n, run.escape_pressed);
  }

  bool AskRestart() { return status_.AskRestart(); }

  shell::RunStatus& status() { return status_; }

 private:
  shell::SimulatorFrame& frame_;
  FoilMcState& state_;
  std::string header_;
  shell::RunStatus status_;
};

}  // namespace

void RunSingleScatteringSimulation(shell::SimulatorFrame& frame, FoilMcState& state) {
  FoilParameterStore& params = state.params;
  simcore::RunMemory& memory = state.memory;
  platform::Window& window = frame.window();
  if (params.bulk_mode && frame.plot_exists && params.eo < memory.previous_e0 &&
      !shell::ChooseScale(window, frame.description().scale_controls, memory.same_scale)) {
    memory.same_scale = false;
    params.from_library = false;
    return;
  }

  const std::string header_as_typed = FoilHeaderLine(params, params.from_library);
  const platform::Rect client = window.ClientRect();
  PlotObserver observer(frame, state, header_as_typed);
  const SimulationResult result =
      RunFoilSimulation(params, memory, client.Width(), client.Height(), state.run, observer);

  {
    auto dc = window.GetDC();
    if (result.interrupted) {
      dc->TextOut(kHeaderAt, header_as_typed, kWhite);
      dc->TextOut(kHeaderAt, FoilHeaderLine(params, params.name_shown), kBlack);
    }
    observer.status().DrawEscapeText(dc.surface(), kWhite);
    if (!params.bulk_mode) {
      const std::int64_t broadening = ComputeBroadening(state.run.tally, params.n, state.run.bin_t);
      dc->TextOut(kBroadeningAt.On(dc.surface()), BroadeningLine(broadening), shell::kStatusBlue);
    }
    shell::ShowBsCoefficient(dc.surface(), state.run.tally.bse, params.n);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace foilmc
