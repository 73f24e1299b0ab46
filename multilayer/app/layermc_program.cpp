/*
 * Sends the program's own four commands to their functions with the one shared state. Only the
 * parameters command may change that state; the other three receive it as const. Other ids are
 * ignored.
 */
#include "multilayer/app/layermc_program.h"

#include "multilayer/app/bse_views.h"
#include "multilayer/app/layermc_description.h"
#include "multilayer/app/parameter_table.h"
#include "multilayer/app/parameters_command.h"

namespace layermc {

void LayerMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  switch (id) {
    case kParametersCommand: ParametersCommand(frame, state); break;
    case kSpatialDistributionCommand: ShowBseSpatial(frame, state); break;
    case kEnergyDistributionCommand: ShowBseEnergy(frame, state); break;
    case kParameterTableCommand: ShowParameterTable(frame, state); break;
    default: break;
  }
}

}  // namespace layermc
