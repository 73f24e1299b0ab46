// FOILMC's own commands on the simulator frame: the material library, the
// parameters dialog with its run, and the two BSE graphs.
#pragma once

#include "shell/frame/simulator_frame.h"
#include "singlescatter/app/foilmc_state.h"

namespace foilmc {

class FoilMcProgram : public shell::SimulatorProgram {
 public:
  void OnProgramCommand(shell::SimulatorFrame& frame, int id) override;
  FoilMcState state;
};

}  // namespace foilmc
