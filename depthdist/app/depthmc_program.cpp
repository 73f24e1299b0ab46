/*
 * Routes the frame's command ids to the two dialogs, which change the shared state, and draws the
 * curves from what the last run left in that state.
 */
#include "depthdist/app/depthmc_program.h"

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/specimen_selection.h"
#include "shell/frame/bse_graphs.h"
#include "depthdist/plots/phi_chi_graphs.h"

namespace depthmc {

void DepthMcProgram::OnProgramCommand(shell::SimulatorFrame& frame, int id) {
  switch (id) {
    case kSpecimenCommand: SpecimenSelectionCommand(frame, state); break;
    case kParametersCommand: ParametersCommand(frame, state); break;
    case kPhiChiCommand: {
      const LastRun& last = state.last;
      const PhiChiSource source{last.run, last.input.specimen, last.header, last.takeoff_text, last.takeoff};
      // The lambda holds source by reference, so ShowPicture must be done with it on return.
      shell::ShowPicture(frame, [&](platform::Surface& s) { DrawPhiChiGraphs(s, source); });
      break;
    }
    default: break;
  }
}

}  // namespace depthmc
