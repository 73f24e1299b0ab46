// DEPTHMC with its own commands on the offscreen platform under automation:
// its own configuration directory, a stand-in screen saver, a scratch copy of
// the delivered X-ray data files as the current directory, and helpers that
// walk the dialogs as a user does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "depthdist/app/depthmc_description.h"
#include "depthdist/app/depthmc_program.h"
#include "depthdist/app/parameters_dialog.h"
#include "depthdist/app/specimen_selection.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/surface.h"
#include "shell/platform/tests/environment_override.h"

namespace depthmc::testing {

namespace automation = platform::automation;

inline const std::filesystem::path kDataDir = std::filesystem::path(MC_SOURCE_DIR) / "data";

class DepthMcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("depthmc_test_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    data_ = dir_ / "data";
    std::filesystem::create_directories(data_);
    for (const char* name :
         {"an_data", "aw_data", "aro_data", "ka_data", "la_data", "ma_data", "kab_data", "lab_data", "mab_data"})
      std::filesystem::copy_file(kDataDir / name, data_ / name);
    env_.Set("MCSUITE_CONFIG_DIR", (dir_ / "config").string());
    env_.Set("LANG", "C");
    previous_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(data_);
  }

  void TearDown() override {
    frame_.reset();
    automation::Reset();
    std::filesystem::current_path(previous_directory_);
    std::filesystem::remove_all(dir_);
  }

  shell::SimulatorFrame& Start(int width = 680, int height = 500) {
    shell::ScreenSaverSwitch screen_saver{[] { return false; }, [](bool) { return true; }};
    frame_ = std::make_unique<shell::SimulatorFrame>(DepthMcDescription(), &program_, screen_saver);
    EXPECT_TRUE(frame_->Create());
    platform::ProcessPendingEvents();
    platform::Window& w = frame_->window();
    for (int attempt = 0; attempt < 3; ++attempt) {
      const platform::Rect outer = w.WindowRect();
      const platform::Rect client = w.ClientRect();
      if (client.Width() == width && client.Height() == height) break;
      w.MoveTo({outer.left, outer.top, outer.left + outer.Width() + width - client.Width(),
                outer.top + outer.Height() + height - client.Height()});
      platform::ProcessPendingEvents();
    }
    EXPECT_EQ(w.ClientRect(), (platform::Rect{0, 0, width, height}));
    program_.state.fixed_seed = 4321;
    return *frame_;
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

  // Replaces record `n` of a scratch data file with `value`.
  void SetRecord(const char* file, int n, std::string_view value) {
    std::ifstream in(data_ / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = text.find(';', at) + 1;
    const std::size_t eq = text.find('=', at) + 1;
    text.replace(eq, text.find(';', eq) - eq, value);
    std::ofstream(data_ / file) << text;
  }

  // Whether `text` is drawn in `colour` on white with its top-left corner at `at`.
  bool ShowsText(platform::Point at, std::string_view text, platform::Colour colour = platform::kBlack) {
    const platform::Surface& shown = client();
    platform::Surface expected(shown.Width(), shown.Height());
    expected.TextOut(at, text, colour);
    const platform::Size extent = platform::TextExtent(text);
    for (int y = at.y; y < at.y + extent.height; ++y)
      for (int x = at.x; x < at.x + extent.width; ++x)
        if (shown.GetPixel({x, y}) != expected.GetPixel({x, y})) return false;
    return true;
  }

  // Pixels of `colour` inside `area` of the client.
  int CountPixels(const platform::Rect& area, platform::Colour colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (client().GetPixel({x, y}) == colour) ++n;
    return n;
  }

  std::filesystem::path dir_;
  std::filesystem::path data_;
  std::filesystem::path previous_directory_;
  platform::testing::EnvironmentOverride env_;
  DepthMcProgram program_;
  std::unique_ptr<shell::SimulatorFrame> frame_;
};

}  // namespace depthmc::testing
