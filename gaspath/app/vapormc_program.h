// VAPORMC's own commands on the simulator frame: the zooming factor, the gas
// and specimen libraries, the parameters dialog with its run and the three
// result views.
#pragma once

#include "gaspath/app/vapormc_state.h"
#include "shell/frame/simulator_frame.h"

namespace vapormc {

class VaporMcProgram : public shell::SimulatorProgram {
 public:
  void OnProgramCommand(shell::SimulatorFrame& frame, int id) override;
  VaporMcState state;
};

}  // namespace vapormc
