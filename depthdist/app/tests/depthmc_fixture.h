// DEPTHMC with its own commands on the shell's frame fixture, in a scratch
// copy of the delivered X-ray data files as the current directory, with
// helpers that walk its dialogs as a user does.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/specimen_selection.h"
#include "shell/frame/testing/frame_fixture.h"

namespace depthmc::testing {

namespace automation = platform::automation;

inline const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";

class DepthMcTest : public shell::testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    data_ = WorkInDataCopy(
        {"an_data", "aw_data", "aro_data", "ka_data", "la_data", "ma_data", "kab_data", "lab_data", "mab_data"});
  }

  shell::SimulatorFrame& Start(int width = 680, int height = 500) {
    shell::SimulatorFrame& frame = StartFrame(DepthMcDescription(), &program_);
    SetClientSize(width, height);
    program_.state.fixed_seed = 4321;
    return frame;
  }

  DepthMcState& state() { return program_.state; }
  platform::Window& window() { return frame_->window(); }
  const platform::Surface& client() { return frame_->window().ClientSurface(); }

  // Picks element z in the Specimen Selection dialog.
  void Select(int z) {
    automation::OnDialog("SPECIMENSELECT_DLG",
                         [z](automation::DialogDriver& d) { d.Click(kElementButtonBase + z); });
    window().SendCommand(kSpecimenCommand);
  }

  // Opens the Parameters dialog, lets `edit` act on it, then presses OK.
  void RunWith(const std::function<void(automation::DialogDriver&)>& edit) {
    automation::OnDialog("PARAMETERS_DLG", [edit](automation::DialogDriver& d) {
      edit(d);
      if (!d.Ended()) d.Click(kParametersOk);
    });
    window().SendCommand(kParametersCommand);
  }
  void RunDefaults() {
    RunWith([](automation::DialogDriver&) {});
  }

  // Replaces the value of record `n` of a scratch data file.
  void SetRecord(const char* file, int n, std::string_view value) {
    std::ifstream in(data_ / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = text.find(';', at) + 1;
    const std::size_t eq = text.find('=', at) + 1;
    text.replace(eq, text.find(';', eq) - eq, value);
    std::ofstream(data_ / file) << text;
  }

  // Pixels of `colour` inside `area` of the client.
  int CountPixels(const platform::Rect& area, platform::Colour colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (client().GetPixel({x, y}) == colour) ++n;
    return n;
  }

  std::filesystem::path data_;
  DepthMcProgram program_;
};

}  // namespace depthmc::testing
