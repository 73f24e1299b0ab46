#include "multilayer/app/run_simulation.h"

#include <string>

#include "multilayer/app/layermc_description.h"
#include "multilayer/engine/result_lines.h"
#include "physics/round_half_up.h"
#include "shell/annotations/micron_marker.h"
#include "shell/frame/plot_run_observer.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
#include "shell/platform/surface.h"

namespace layermc {
namespace {

using platform::kBlack;
using platform::kWhite;

constexpr platform::Point kHeaderAt{5, 30};
constexpr platform::Colour kBeamRed = platform::Rgb(255, 0, 0);
constexpr shell::RunStatusLayout kStatusLayout{.escape = {300, 25}, .progress = {150, 25}};

// Draws each attempt of the run in the window as the engine reports it.
class PlotObserver : public shell::PlotRunObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, LayerMcState& state)
      : PlotRunObserver(frame, kStatusLayout, state.fixed_seed, state.params.run.tn), state_(state) {}

  void AttemptStarted(const LayerRun& run) {
    platform::Window& window = frame().window();
    frame().BeginPlot();
    for (const int id : {kParameterTableCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, true);
    window.DrawMenuBar();
    const PlotGeometry& g = run.geometry;
    auto dc = window.GetDC();
    dc->TextOut(kHeaderAt, HeaderLine(state_.params.run), kBlack);
    status().wait_cursor.Show();
    status().DrawEscapeText(dc.surface(), shell::kStatusBlue);
    dc->Line({20, g.y_surface}, {g.width - 20, g.y_surface}, kBlack);
    int listed_below = 0;
    for (int i = 0; i < run.ln; ++i) {
      const double label = state_.params.layers[i].label_thickness;
      if (g.bottom_y[i] - g.top_y[i] >= 20) {
        dc->TextOut({30, g.top_y[i] + 2}, FilmLabel(label, i, false), kBlack);
      } else {
        dc->TextOut({30, g.top_y[run.ln] + 16 * listed_below++ + 2}, FilmLabel(label, i, true), kBlack);
      }
      dc->Line({30, g.bottom_y[i]}, {g.width - 30, g.bottom_y[i]}, kBlack);
    }
    const int beam_offset = static_cast<int>(run.sin_t / run.cos_t * 10);
    dc->Line({g.x_beam - beam_offset, g.y_surface - 10}, {g.x_beam, g.y_surface}, kBeamRed);
    shell::DrawMicronMarker(dc.surface(), shell::MarkerMode::kTrajectoryPlot, g.scale_x, g.scale_y, g.bottom_y[run.ln]);
    status().DrawProgress(dc.surface(), run.tally.done, trajectories(), kBlack);
  }

 private:
  LayerMcState& state_;
};

}  // namespace

std::string FilmLabel(double thickness, int film, bool listed_below) {
  std::string label = std::to_string(static_cast<long>(mcphysics::RoundHalfUp(thickness))) + " A";
  if (listed_below) label += " (" + std::to_string(film + 1) + ")";
  return label;
}

void RunSimulation(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParameterStore& params = state.params;
  RunMemory& memory = state.memory;
  platform::Window& window = frame.window();
  if (frame.plot_exists && params.run.eo < memory.previous_e0 &&
      !shell::ChooseScale(window, frame.description().scale_controls, memory.same_scale)) {
    memory.same_scale = false;
    state.ClearLibraryFlags();
    return;
  }

  const std::string header_as_typed = HeaderLine(params.run);
  const platform::Rect client = window.ClientRect();
  PlotObserver observer(frame, state);
  const LayerRunResult result =
      RunLayerSimulation(params, memory, client.Width(), client.Height(), state.run, observer);
  ApplyRunResult(result, params, memory);
  state.last_run_params = params;
  state.ClearLibraryFlags();

  {
    auto dc = window.GetDC();
    if (result.interrupted) {
      dc->TextOut(kHeaderAt, header_as_typed, kWhite);
      dc->TextOut(kHeaderAt, HeaderLine(params.run), kBlack);
    }
    observer.status().DrawEscapeText(dc.surface(), kWhite);
    shell::ShowBsCoefficient(dc.surface(), state.run.tally.bse, params.run.tn);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace layermc
