#include "singlescatter/app/run_simulation.h"

#include <string>

#include "shell/annotations/micron_marker.h"
#include "shell/frame/plot_run_observer.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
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
class PlotObserver : public shell::PlotRunObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, FoilMcState& state, std::string header)
      : PlotRunObserver(frame, kStatusLayout, state.fixed_seed, state.params.n),
        state_(state),
        header_(std::move(header)) {}

  void AttemptStarted(const FoilRun& run) {
    platform::Window& window = frame().window();
    frame().BeginPlot();
    // The graphs show a bulk specimen's backscatter only.
    for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, run.bulk_mode);
    window.DrawMenuBar();
    const FoilPlotGeometry& g = run.geometry;
    auto dc = window.GetDC();
    dc->TextOut(kHeaderAt, header_, kBlack);
    status().wait_cursor.Show();
    status().DrawEscapeText(dc.surface(), shell::kStatusBlue);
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
    status().DrawProgress(dc.surface(), run.tally.done, trajectories(), kBlack);
  }

 private:
  FoilMcState& state_;
  std::string header_;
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
