// LAYERMC with its own commands on the offscreen platform, run in a scratch
// copy of the delivered data files as the current directory, with helpers
// that walk the parameters dialog as a user does.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "multilayer/app/layermc_description.h"
#include "multilayer/app/layermc_program.h"
#include "multilayer/app/parameters_dialog.h"
#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/automation.h"

namespace layermc::testing {

namespace automation = platform::automation;

inline const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";

class ProgramTest : public shell::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    data_ = WorkInDataCopy({"aw_data", "aro_data", "data.blk"});
  }

  shell::SimulatorFrame& Start(int width = 800, int height = 600) {
    shell::SimulatorFrame& frame = StartFrame(LayerMcDescription(), &program_);
    SetClientSize(width, height);
    program_.state.fixed_seed = 4321;
    return frame;
  }

  LayerMcState& state() { return program_.state; }
  ParameterStore& params() { return program_.state.params; }

  // Command 107 as the Parameters button sends it.
  void Parameters() { frame_->window().SendCommand(kParametersCommand); }

  // Walks from the page shown to the substrate page and confirms.
  static void ConfirmFromSubstrate(automation::DialogDriver& d) {
    while (!d.IsEnabled(kParametersOkButton) && !d.Ended()) d.Click(kNextButton);
    if (!d.Ended()) d.Click(kParametersOkButton);
  }

  // Opens the dialog, lets `edit` act on it, then confirms from the substrate.
  template <class Edit>
  void RunWith(Edit edit) {
    automation::OnDialog("PARAMETERS_DLG", [edit](automation::DialogDriver& d) {
      edit(d);
      ConfirmFromSubstrate(d);
    });
    Parameters();
  }
  void RunDefaults() {
    RunWith([](automation::DialogDriver&) {});
  }

  std::filesystem::path data_;
  LayerMcProgram program_;
};

}  // namespace layermc::testing
