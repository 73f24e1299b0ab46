#include "depthdist/app/depthmc_program.h"

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/phi_chi_graphs.h"
#include "depthdist/app/specimen_selection.h"

namespace depthmc {

void DepthMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  switch (id) {
    case kSpecimenCommand: SpecimenSelectionCommand(frame, state); break;
    case kParametersCommand: ParametersCommand(frame, state); break;
    case kPhiChiCommand: ShowPhiChiGraphs(frame, state); break;
    default: break;
  }
}

}  // namespace depthmc
