#include "multilayer/app/parameters_command.h"

#include "multilayer/app/material_selection.h"
#include "multilayer/app/parameters_dialog.h"
#include "multilayer/app/run_simulation.h"
#include "physics/text_number.h"
#include "shell/frame/dialog_failure.h"
#include "shell/platform/message_box.h"

namespace layermc {
namespace {

void Warn(const platform::Window& owner, ParamState state) {
  platform::MessageBox(&owner, WarningText(state), "WARNING",
                       {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
}

// The field a rejected value came from gets its previous text back.
void RestoreRejectedField(ParameterStore& p, ParamState state) {
  LayerParams& slot = p.layers[p.dialog_slot];
  switch (state) {
    case ParamState::kEo: p.run.eo_text.RestoreBackup(); break;
    case ParamState::kTilt: p.run.t_text.RestoreBackup(); break;
    case ParamState::kTrajectories: p.run.tn_text.RestoreBackup(); break;
    case ParamState::kFilmCount: p.run.ln_text.RestoreBackup(); break;
    case ParamState::kAtomicNumber: slot.z_text.RestoreBackup(); break;
    case ParamState::kAtomicWeight: slot.w_text.RestoreBackup(); break;
    case ParamState::kDensity: slot.rho_text.RestoreBackup(); break;
    case ParamState::kThickness: slot.t_text.RestoreBackup(); break;
    default: break;
  }
}

bool ConfirmedValuesAccepted(const platform::Window& owner, const ParameterStore& p) {
  if (!EoOnConfirmation(p.run.eo)) {
    Warn(owner, ParamState::kEo);
    return false;
  }
  for (int i = 0; i <= p.run.ln; ++i) {
    if (!DensityOnConfirmation(p.layers[i].rho)) {
      Warn(owner, ParamState::kDensity);
      return false;
    }
  }
  return true;
}

}  // namespace

void ParametersCommand(shell::SimulatorFrame& frame, LayerMcState& state) {
  ParameterStore& p = state.params;
  const platform::Window& window = frame.window();
  p.ZeroLayerNumbers();
  p.dialog_slot = 0;
  p.film_count_at_change = mcphysics::Atoi(p.run.ln_text.text.View());
  for (;;) {
    p.SaveAllBackups();
    state.param_state = ParamState::kClosed;
    frame.repaint_suppressed = true;
    if (ShowParametersDialog(frame, state) < 0) {
      shell::ShowDialogFailure(&window);
      break;
    }
    const ParamState reason = state.param_state;
    if (reason == ParamState::kClosed || reason == ParamState::kOk) break;
    if (reason == ParamState::kSpecimen) {
      ShowMaterialSelection(frame, state);
      continue;
    }
    Warn(window, reason);
    RestoreRejectedField(p, reason);
  }
  if (state.param_state == ParamState::kOk && ConfirmedValuesAccepted(window, p)) RunSimulation(frame, state);
  state.param_state = ParamState::kClosed;
  frame.repaint_suppressed = false;
}

}  // namespace layermc
