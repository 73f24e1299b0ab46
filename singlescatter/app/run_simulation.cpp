/*
 * Takes converted parameters through one run in the window: a scale question where needed, the
 * simulation, and the closing lines. The engine reports to an observer, which prepares the window
 * and the graph commands at the start of each attempt. The observer also owns the status that the
 * end of the run draws with, so it must live until the cursor is restored.
 */
#include "singlescatter/app/run_simulation.h"

#include <string>

#include "shell/frame/plot_run_observer.h"
#include "shell/frame/run_status.h"
#include "shell/frame/scale_dialog.h"
#include "singlescatter/plots/foil_run_picture.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/engine/foil_result_lines.h"
#include "singlescatter/engine/foil_simulation.h"

namespace foilmc {
namespace {

// Draws each attempt of the run in the window as the engine reports it.
class PlotObserver : public shell::PlotRunObserver {
 public:
  PlotObserver(shell::SimulatorFrame& frame, FoilMcState& state, std::string header)
      : PlotRunObserver(frame, kRunStatusLayout, state.fixed_seed, state.params.n),
        state_(state),
        header_(std::move(header)) {}

  void AttemptStarted(const FoilRun& run) {
    platform::Window& window = frame().window();
    frame().BeginPlot();
    // The graphs show a bulk specimen's backscatter only.
    for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand})
      window.EnableMenuItem(id, run.bulk_mode);
    window.DrawMenuBar();
    status().wait_cursor.Show();
    auto dc = window.GetDC();
    DrawAttemptStart(dc.surface(), status(), state_.params, run, header_, trajectories());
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
  // The question comes only for a bulk specimen at a lower energy than the last one, over an
  // existing plot. After 20 kV, a run at 10 kV asks; one at 20 or 30 kV does not. A refusal leaves
  // before anything is drawn or computed.
  if (params.bulk_mode && frame.plot_exists && params.eo < memory.previous_e0 &&
      !shell::ChooseScale(window, frame.description().scale_controls, memory.same_scale)) {
    memory.same_scale = false;
    params.from_library = false;
    return;
  }

  // Taken before the run, which may clear from_library, so the start and the end of the run show
  // the same header.
  const std::string header_as_typed = FoilHeaderLine(params, params.from_library);
  const platform::Rect client = window.ClientRect();
  PlotObserver observer(frame, state, header_as_typed);
  const SimulationResult result =
      RunFoilSimulation(params, memory, client.Width(), client.Height(), state.run, observer);

  {
    // The inner block releases the device context before the plot is ended.
    auto dc = window.GetDC();
    DrawRunEnd(dc.surface(), observer.status(), header_as_typed, params, state.run, result.interrupted);
  }
  frame.EndPlot();
  observer.status().wait_cursor.Restore();
}

}  // namespace foilmc
