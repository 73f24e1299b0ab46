#include "singlescatter/app/parameters_command.h"

#include "shell/frame/parameters_loop.h"
#include "simcore/shared_checks.h"
#include "singlescatter/app/parameters_dialog.h"
#include "singlescatter/app/run_simulation.h"

namespace foilmc {
namespace {

// FOILMC's side of the parameters loop: param_state says why the dialog closed.
class FoilParametersRounds : public shell::ParametersRounds {
 public:
  FoilParametersRounds(shell::SimulatorFrame& frame, FoilMcState& state) : frame_(frame), state_(state) {}

  void BeginRound() override {
    FoilParameterStore& p = state_.params;
    for (BackedText<10>* text : {&p.eo_text, &p.z_text, &p.w_text, &p.rho_text, &p.thickness_text, &p.tilt_text})
      text->SaveBackup();
    p.n_text.SaveBackup();
    state_.param_state = FoilParamState::kClosed;
  }

  int ShowDialog() override { return ShowParametersDialog(frame_, state_); }

  shell::DialogEnd Ended() const override {
    switch (state_.param_state) {
      case FoilParamState::kOk: return shell::DialogEnd::kConfirmed;
      case FoilParamState::kClosed:
      case FoilParamState::kBulkClicked:
      case FoilParamState::kFoilClicked: return shell::DialogEnd::kClosed;
      default: return shell::DialogEnd::kRejected;
    }
  }

  std::string_view Warning() const override { return WarningText(state_.param_state); }

  // The field a rejected value came from gets its previous text back; the
  // dialog reopens in the mode the rejected field belongs to.
  void RestoreRejected() override {
    FoilParameterStore& p = state_.params;
    switch (state_.param_state) {
      case FoilParamState::kEo: p.eo_text.RestoreBackup(); break;
      case FoilParamState::kAtomicNumber: p.z_text.RestoreBackup(); break;
      case FoilParamState::kAtomicWeight: p.w_text.RestoreBackup(); break;
      case FoilParamState::kDensity: p.rho_text.RestoreBackup(); break;
      case FoilParamState::kThickness:
        p.bulk_mode = false;
        p.thickness_text.RestoreBackup();
        break;
      case FoilParamState::kThicknessInBulk: p.bulk_mode = true; break;
      case FoilParamState::kTilt: p.tilt_text.RestoreBackup(); break;
      case FoilParamState::kTrajectories: p.n_text.RestoreBackup(); break;
      default: break;
    }
  }

 private:
  shell::SimulatorFrame& frame_;
  FoilMcState& state_;
};

// The lower limits that typing may pass through, checked once confirmed.
bool ConfirmedValuesAccepted(const platform::Window& owner, const FoilParameterStore& p) {
  FoilParamState refused = FoilParamState::kClosed;
  if (!simcore::EoOnConfirmation(p.eo)) {
    refused = FoilParamState::kEo;
  } else if (!simcore::DensityOnConfirmation(p.rho)) {
    refused = FoilParamState::kDensity;
  } else if (!p.bulk_mode && !ThicknessOnConfirmation(p.thickness)) {
    refused = FoilParamState::kThickness;
  }
  if (refused == FoilParamState::kClosed) return true;
  shell::ShowValueWarning(owner, WarningText(refused));
  return false;
}

}  // namespace

void FoilParametersCommand(shell::SimulatorFrame& frame, FoilMcState& state) {
  FoilParameterStore& p = state.params;
  // Remembered once for the whole command, so that a material typed by hand
  // in any round, rejected values in between, no longer carries the library's name.
  const double z = p.z, w = p.w, rho = p.rho;
  FoilParametersRounds rounds(frame, state);
  const bool confirmed = shell::DriveParametersDialog(frame, rounds);
  // Closed from the system menu after a radio click: the click still sets the mode.
  if (state.param_state == FoilParamState::kBulkClicked) p.bulk_mode = true;
  if (state.param_state == FoilParamState::kFoilClicked) p.bulk_mode = false;
  if (confirmed && ConfirmedValuesAccepted(frame.window(), p)) {
    if (p.z != z || p.w != w || p.rho != rho) p.from_library = false;
    RunSingleScatteringSimulation(frame, state);
  }
  state.param_state = FoilParamState::kClosed;
  frame.repaint_suppressed = false;
}

}  // namespace foilmc
