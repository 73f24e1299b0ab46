#include "gaspath/app/gas_parameters_command.h"

#include "gaspath/app/gas_parameters_dialog.h"
#include "gaspath/app/run_gas_simulation.h"
#include "shell/frame/parameters_loop.h"
#include "simcore/shared_checks.h"

namespace vapormc {
namespace {

// VAPORMC's side of the parameters loop: param_state says why the dialog closed.
class GasParametersRounds : public shell::ParametersRounds {
 public:
  GasParametersRounds(shell::SimulatorFrame& frame, VaporMcState& state) : frame_(frame), state_(state) {}

  void BeginRound() override {
    SaveDialogBackups(state_.params);
    state_.param_state = GasParamState::kClosed;
  }

  int ShowDialog() override { return ShowGasParametersDialog(frame_, state_); }

  shell::DialogEnd Ended() const override {
    switch (state_.param_state) {
      case GasParamState::kClosed: return shell::DialogEnd::kClosed;
      case GasParamState::kOk: return shell::DialogEnd::kConfirmed;
      default: return shell::DialogEnd::kRejected;
    }
  }

  std::string_view Warning() const override { return WarningText(state_.param_state); }

  // The field a rejected value came from gets its previous text back; the
  // gas name was never changed.
  void RestoreRejected() override {
    GasParameterStore& p = state_.params;
    switch (state_.param_state) {
      case GasParamState::kEo: p.run.eo_text.RestoreBackup(); break;
      case GasParamState::kPressure: p.gas.p_text.RestoreBackup(); break;
      case GasParamState::kPathLength: p.gas.l_text.RestoreBackup(); break;
      case GasParamState::kTrajectories: p.run.n_text.RestoreBackup(); break;
      case GasParamState::kAtomicNumber: p.specimen.z_text.RestoreBackup(); break;
      case GasParamState::kAtomicWeight: p.specimen.w_text.RestoreBackup(); break;
      case GasParamState::kDensity: p.specimen.rho_text.RestoreBackup(); break;
      default: break;
    }
  }

 private:
  shell::SimulatorFrame& frame_;
  VaporMcState& state_;
};

// The lower limits that a value typed digit by digit may pass on its way.
bool ConfirmedValuesAccepted(const platform::Window& owner, const GasParameterStore& p) {
  GasParamState rejected = GasParamState::kClosed;
  if (!simcore::EoOnConfirmation(p.run.eo)) rejected = GasParamState::kEo;
  else if (!simcore::DensityOnConfirmation(p.specimen.rho)) rejected = GasParamState::kDensity;
  else if (!PressureOnConfirmation(p.gas.p)) rejected = GasParamState::kPressure;
  else return true;
  shell::ShowValueWarning(owner, WarningText(rejected));
  return false;
}

}  // namespace

void GasParametersCommand(shell::SimulatorFrame& frame, VaporMcState& state) {
  simcore::MaterialParams& specimen = state.params.specimen;
  // Remembered once for the whole command, so that a value changed by hand
  // before another field was rejected still counts as changed.
  const double z = specimen.z, w = specimen.w, rho = specimen.rho;
  GasParametersRounds rounds(frame, state);
  if (shell::DriveParametersDialog(frame, rounds) && ConfirmedValuesAccepted(frame.window(), state.params)) {
    if (specimen.z != z || specimen.w != w || specimen.rho != rho) specimen.from_library = false;
    RunGasSimulation(frame, state);
  }
  state.param_state = GasParamState::kClosed;
  frame.repaint_suppressed = false;
}

}  // namespace vapormc
