// VAPORMC with its own commands on the offscreen platform, run in a scratch
// copy of the delivered data files as the current directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gaspath/app/gas_parameters_dialog.h"
#include "gaspath/app/vapormc_description.h"
#include "gaspath/app/vapormc_program.h"
#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/automation.h"

namespace vapormc::testing {

namespace automation = platform::automation;

class ProgramTest : public shell::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    data_ = WorkInDataCopy({"aw_data", "aro_data", "data.blk", "data.gas"});
  }

  shell::SimulatorFrame& Start(int width = 640, int height = 480) {
    shell::SimulatorFrame& frame = StartFrame(VaporMcDescription(), &program_);
    SetClientSize(width, height);
    program_.state.fixed_seed = 4321;
    return frame;
  }

  VaporMcState& state() { return program_.state; }
  GasParameterStore& params() { return program_.state.params; }
  void Command(int id) { frame_->window().SendCommand(id); }

  // Opens the parameters dialog, lets `edit` act on it, then confirms.
  template <class Edit>
  void RunWith(Edit edit) {
    automation::OnDialog("PARAMETERS_DLG", [edit](automation::DialogDriver& d) {
      edit(d);
      if (!d.Ended()) d.Click(kParametersOkButton);
    });
    Command(kParametersCommand);
  }
  void RunDefaults() {
    RunWith([](automation::DialogDriver&) {});
  }

  std::filesystem::path data_;
  VaporMcProgram program_;
};

}  // namespace vapormc::testing
