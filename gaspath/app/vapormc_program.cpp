/*
 * Routes the program's own menu and button commands to their handlers. Dialog commands get the
 * frame and the whole state, which they may change; view commands draw the last run held in that
 * state through the shared picture function.
 */
#include "gaspath/app/vapormc_program.h"

#include "gaspath/app/gas_libraries.h"
#include "gaspath/app/gas_parameters_command.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/zoom_factor_command.h"
#include "shell/frame/bse_graphs.h"
#include "gaspath/plots/gas_views.h"

namespace vapormc {

void VaporMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  // Wraps the two views that also need the library-name flag. The beam profile takes no such flag
  // and is therefore passed on directly below.
  const auto show = [&](auto draw) {
    shell::ShowPicture(frame, [&](platform::Surface& s) { draw(s, state.params, state.run, state.memory.shown_name); });
  };
  switch (id) {
    case kZoomFactorCommand: ZoomFactorCommand(frame, state); break;
    case kGasLibraryCommand: GasLibraryCommand(frame, state); break;
    case kSpecimenLibraryCommand: SpecimenLibraryCommand(frame, state); break;
    case kParametersCommand: GasParametersCommand(frame, state); break;
    case kBeamProfileCommand:
      shell::ShowPicture(frame, [&](platform::Surface& s) { DrawBeamProfile(s, state.params, state.run); });
      break;
    case kSpatialDistributionCommand: show(DrawBseSpatialAtAperture); break;
    case kEnergyDistributionCommand: show(DrawBseEnergyAtAperture); break;
    default: break;
  }
}

}  // namespace vapormc
