#include "gaspath/app/vapormc_program.h"

#include "gaspath/app/gas_libraries.h"
#include "gaspath/app/gas_parameters_command.h"
#include "gaspath/app/gas_views.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/zoom_factor_command.h"

namespace vapormc {

void VaporMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  switch (id) {
    case kZoomFactorCommand: ZoomFactorCommand(frame, state); break;
    case kGasLibraryCommand: GasLibraryCommand(frame, state); break;
    case kSpecimenLibraryCommand: SpecimenLibraryCommand(frame, state); break;
    case kParametersCommand: GasParametersCommand(frame, state); break;
    case kBeamProfileCommand: ShowBeamProfile(frame, state); break;
    case kSpatialDistributionCommand: ShowBseSpatialAtAperture(frame, state); break;
    case kEnergyDistributionCommand: ShowBseEnergyAtAperture(frame, state); break;
    default: break;
  }
}

}  // namespace vapormc
