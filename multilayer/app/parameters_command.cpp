/*
 * Runs the parameters dialog until it is confirmed or closed, then starts the simulation if the
 * confirmed values pass a last check. The shell's loop drives the dialog through
 * LayerParametersRounds, which translates param_state into the loop's own terms. State and
 * parameters are shared by reference, so a reopened dialog finds its slot and texts as they were
 * left.
 */
#include "multilayer/app/parameters_command.h"

#include "multilayer/app/material_selection.h"
#include "multilayer/app/parameters_dialog.h"
#include "multilayer/app/run_simulation.h"
#include "physics/text_number.h"
#include "shell/frame/parameters_loop.h"

namespace layermc {
namespace {

// LAYERMC's side of the parameters loop: param_state says why the dialog closed.
class LayerParametersRounds : public shell::ParametersRounds {
 public:
  LayerParametersRounds(shell::SimulatorFrame& frame, LayerMcState& state) : frame_(frame), state_(state) {}

  // The backups are what RestoreRejected returns to. Resetting param_state keeps the previous
  // round's reason from being read as this round's.
  void BeginRound() override {
    state_.params.SaveAllBackups();
    state_.param_state = ParamState::kClosed;
  }

  int ShowDialog() override { return ShowParametersDialog(frame_, state_); }

  shell::DialogEnd Ended() const override {
    switch (state_.param_state) {
      case ParamState::kClosed: return shell::DialogEnd::kClosed;
      case ParamState::kOk: return shell::DialogEnd::kConfirmed;
      case ParamState::kSpecimen: return shell::DialogEnd::kAside;
      // Each remaining state names a rejected value, so a state added to the enumeration counts as
      // a rejection unless it gets its own case.
      default: return shell::DialogEnd::kRejected;
    }
  }

  std::string_view Warning() const override { return WarningText(state_.param_state); }

  // The field a rejected value came from gets its previous text back.
  void RestoreRejected() override {
    ParameterStore& p = state_.params;
    LayerParams& slot = p.layers[state_.dialog_slot];
    switch (state_.param_state) {
      case ParamState::kEo: p.run.eo_text.RestoreBackup(); break;
      case ParamState::kTilt: p.run.t_text.RestoreBackup(); break;
      case ParamState::kTrajectories: p.run.tn_text.RestoreBackup(); break;
      case ParamState::kFilmCount: p.run.ln_text.RestoreBackup(); break;
      case ParamState::kAtomicNumber: slot.z_text.RestoreBackup(); break;
      case ParamState::kAtomicWeight: slot.w_text.RestoreBackup(); break;
      case ParamState::kDensity: slot.rho_text.RestoreBackup(); break;
      case ParamState::kThickness: slot.t_text.RestoreBackup(); break;
      // A rejected substrate thickness needs no restoring, since the dialog never stores that
      // text.
      default: break;
    }
  }

  void GoAside() override { ShowMaterialSelection(frame_, state_); }

 private:
  shell::SimulatorFrame& frame_;
  LayerMcState& state_;
};

// The dialog tests beam voltage and densities with looser rules meant for half-typed numbers; the
// confirmation rules apply here. The first failure shows its warning and ends the command without
// a run. The loop includes slot ln, the substrate.
bool ConfirmedValuesAccepted(const platform::Window& owner, const ParameterStore& p) {
  if (!EoOnConfirmation(p.run.eo)) {
    shell::ShowValueWarning(owner, WarningText(ParamState::kEo));
    return false;
  }
  for (int i = 0; i <= p.run.ln; ++i) {
    if (!DensityOnConfirmation(p.layers[i].rho)) {
      shell::ShowValueWarning(owner, WarningText(ParamState::kDensity));
      return false;
    }
  }
  return true;
}

}  // namespace

void ParametersCommand(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParameterStore& p = state.params;
  p.ZeroLayerNumbers();
  state.dialog_slot = 0;
  // Must equal the count in the text: filling the film count field triggers OnFilmCount, which
  // would take a different value for a change by the user and go back to slot 0.
  state.film_count_at_change = mcphysics::Atoi(p.run.ln_text.text.View());
  LayerParametersRounds rounds(frame, state);
  if (shell::DriveParametersDialog(frame, rounds) && ConfirmedValuesAccepted(frame.window(), p))
    RunSimulation(frame, state);
  state.param_state = ParamState::kClosed;
  frame.repaint_suppressed = false;
}

}  // namespace layermc
