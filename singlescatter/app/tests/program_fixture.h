// FOILMC with its own commands on the offscreen platform, run in a scratch
// copy of the delivered data files as the current directory, with helpers
// that fill in the parameters dialog as a user does.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/automation.h"
#include "shell/platform/message_box.h"
#include "singlescatter/app/foilmc_description.h"
#include "singlescatter/app/foilmc_program.h"
#include "singlescatter/app/parameters_dialog.h"

namespace foilmc::testing {

namespace automation = platform::automation;

inline const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";
inline constexpr char kRestartQuestion[] = "Restart MC calculation\nafter adjusting scale?";

class ProgramTest : public shell::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    data_ = WorkInDataCopy({"aw_data", "aro_data", "data.blk"});
  }

  shell::SimulatorFrame& Start(int width = 800, int height = 600) {
    shell::SimulatorFrame& frame = StartFrame(FoilMcDescription(), &program_);
    SetClientSize(width, height);
    program_.state.fixed_seed = 4321;
    DrawOnOutOfPlot();
    return frame;
  }

  // A trajectory may leave the plot: drawing on keeps a fixed-seed foil,
  // whose restart replays it, from asking for ever.
  static void DrawOnOutOfPlot() {
    for (int i = 0; i < 20; ++i) automation::AnswerNextMessageBox(platform::kIdNo);
  }

  FoilMcState& state() { return program_.state; }
  FoilParameterStore& params() { return program_.state.params; }

  // Command 108 as the Parameters button sends it.
  void Parameters() { frame_->window().SendCommand(kParametersCommand); }

  // Opens the dialog, lets `edit` act on it, then confirms.
  template <class Edit>
  void RunWith(Edit edit) {
    automation::OnDialog("PARAMETERS_DLG", [edit](automation::DialogDriver& d) {
      edit(d);
      if (!d.Ended()) d.Click(kParametersOkButton);
    });
    Parameters();
  }
  void RunDefaults() {
    RunWith([](automation::DialogDriver&) {});
  }
  // A bulk run of the default aluminium at `eo` kV with `n` trajectories.
  void RunBulk(std::string_view eo, std::string_view n) {
    RunWith([eo, n](automation::DialogDriver& d) {
      d.Click(kBulkRadio);
      d.Paste(kEoField, eo);
      d.Paste(kTrajectoriesField, n);
    });
  }

  int CountBoxes(std::string_view text) const {
    int n = 0;
    for (const automation::MessageBoxRecord& box : automation::MessageBoxes()) n += box.text == text;
    return n;
  }

  bool DialogOpened(std::string_view name) const {
    for (const automation::DialogRecord& record : automation::Dialogs())
      if (record.name == name) return true;
    return false;
  }

  std::filesystem::path data_;
  FoilMcProgram program_;
};

}  // namespace foilmc::testing
