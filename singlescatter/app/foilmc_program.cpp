/*
 * Routes the program's own menu and button commands to their handlers. Each handler receives the
 * same state member, which is how the graphs see the parameters and run left by earlier commands.
 */
#include "singlescatter/app/foilmc_program.h"

#include "singlescatter/app/bse_views.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/material_library.h"
#include "singlescatter/app/parameters_command.h"

namespace foilmc {

void FoilMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  switch (id) {
    case kMaterialLibraryCommand: MaterialLibraryCommand(frame, state); break;
    case kParametersCommand: FoilParametersCommand(frame, state); break;
    case kSpatialDistributionCommand: ShowBseSpatial(frame, state); break;
    case kEnergyDistributionCommand: ShowBseEnergy(frame, state); break;
    // Other ids, including the greyed gas calculator's, are ignored.
    default: break;
  }
}

}  // namespace foilmc
