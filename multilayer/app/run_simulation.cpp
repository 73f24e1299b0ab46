/*
 * Takes one simulation from the scale question to the finished picture. The engine computes the
 * attempts and reports each one to an observer, which opens the plot, enables the result menu
 * items and draws the start. Back from the engine, the result goes into the parameters and the run
 * memory, a copy of the parameters is kept, and the closing lines are drawn before the plot is
 * ended.
 */
#include "multilayer/app/run_simulation.h"

#include <string>

#include "multilayer/app/layermc_description.h"
#include "multilayer/engine/result_lines.h"
#include "shell/frame/plot_run_observer.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"

namespace layermc {
namespace {

// Draws each attempt of the run in the window as the engine reports it.
class PlotObserver : public shell::PlotRunObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, LayerMcState& state)
      : PlotRunObserver(frame, kRunStatusLayout, state.fixed_seed, state.params.run.tn), state_(state) {}

  void AttemptStarted(const LayerRun& run) {
    platform::Window& window = frame().window();
    frame().BeginPlot();
    for (const int id : {kParameterTableCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, true);
    window.DrawMenuBar();
    status().wait_cursor.Show();
    auto dc = window.GetDC();
    DrawAttemptStart(dc.surface(), status(), state_.params, run, trajectories());
  }

 private:
  LayerMcState& state_;
};

}  // namespace

void RunSimulation(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParameterStore& params = state.params;
  RunMemory& memory = state.memory;
  platform::Window& window = frame.window();
  // The scale matters only when a plot is on screen and the beam energy drops: 15 after 20 asks,
  // 20 after 20 does not.
  if (frame.plot_exists && params.run.eo < memory.previous_e0 &&
      !shell::ChooseScale(window, frame.description().scale_controls, memory.same_scale)) {
    memory.same_scale = false;
    state.ClearLibraryFlags();
    return;
  }

  // Composed before the run and ApplyRunResult receive the parameters, so the closing picture
  // shows the line as it stood at the start.
  const std::string header_as_typed = HeaderLine(params.run);
  const platform::Rect client = window.ClientRect();
  PlotObserver observer(frame, state);
  const LayerRunResult result =
      RunLayerSimulation(params, memory, client.Width(), client.Height(), state.run, observer);
  ApplyRunResult(result, params, memory);
  // Copied after ApplyRunResult, so the copy holds whatever that call wrote.
  state.last_run_params = params;
  state.ClearLibraryFlags();

  {
    auto dc = window.GetDC();
    DrawRunEnd(dc.surface(), observer.status(), header_as_typed, params, state.run, result.interrupted);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace layermc
