// LAYERMC's own commands on the simulator frame: the parameters dialog with
// its run, the two BSE graphs and the parameter table.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

class LayerMcProgram : public shell::SimulatorProgram {
 public:
  void OnProgramCommand(shell::SimulatorFrame& frame, int id) override;
  LayerMcState state;
};

}  // namespace layermc
