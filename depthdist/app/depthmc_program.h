// DEPTHMC's own commands on the simulator frame: the Specimen Selection and
// Parameters dialogs, the run, and the phi(rho z) and f(chi) curves.
#pragma once

#include "depthdist/app/depthmc_state.h"
#include "shell/frame/simulator_frame.h"

namespace depthmc {

class DepthMcProgram : public shell::SimulatorProgram {
 public:
  void OnProgramCommand(shell::SimulatorFrame& frame, int id) override;
  DepthMcState state;
};

}  // namespace depthmc
