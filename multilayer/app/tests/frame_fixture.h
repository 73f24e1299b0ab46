// LAYERMC's frame on the offscreen platform under automation, with its own
// configuration directory, a stand-in screen saver and a plot of known
// pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "multilayer/app/layermc_description.h"
#include "shell/frame/simulator_frame.h"
#include "shell/image/standard_palette.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/surface.h"
#include "shell/platform/tests/environment_override.h"

namespace layermc::testing {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::automation::Start();
    platform::automation::Reset();
    // The test's name is part of the path, which keeps the configuration of differently named
    // tests apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("layermc_frame_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    env_.Set("MCSUITE_CONFIG_DIR", (dir_ / "config").string());
    // LC_ALL and LC_CTYPE outrank LANG, so they get no value here and LANG decides the locale.
    env_.Set("LC_ALL", std::nullopt);
    env_.Set("LC_CTYPE", std::nullopt);
    env_.Set("LANG", "C");
  }

  void TearDown() override {
    // The frame goes first, while the configuration directory it was started with still exists.
    frame_.reset();
    platform::automation::Reset();
    std::filesystem::remove_all(dir_);
  }

  shell::SimulatorFrame& StartFrame(shell::SimulatorProgram* program = nullptr) {
    // The callbacks read and write the fixture's members when called, so a test sets
    // screen_saver_active_ before it calls StartFrame.
    shell::ScreenSaverSwitch screen_saver{[this] { return screen_saver_active_; },
                                          [this](bool on) {
                                            screen_saver_switches_.push_back(on);
                                            return true;
                                          }};
    frame_ = std::make_unique<shell::SimulatorFrame>(LayerMcDescription(), program, screen_saver);
    EXPECT_TRUE(frame_->Create());
    platform::ProcessPendingEvents();
    return *frame_;
  }

  // Sizes the main window so that its client area is `width` by `height`.
  void SetClientSize(int width, int height) {
    platform::Window& w = frame_->window();
    // Each pass grows or shrinks the outer size by what the client lacks: an outer width of 660
    // around a client of 640 becomes 273 for a wanted 253. Further passes correct a border or menu
    // that takes up a different amount after the resize.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const platform::Rect outer = w.WindowRect();
      const platform::Rect client = w.ClientRect();
      if (client.Width() == width && client.Height() == height) break;
      w.MoveTo({outer.left, outer.top, outer.left + outer.Width() + width - client.Width(),
                outer.top + outer.Height() + height - client.Height()});
      platform::ProcessPendingEvents();
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(w.ClientRect(), (platform::Rect{0, 0, width, height}));
    w.Update();
  }

  // A plot of the 16 standard colours in vertical stripes of `stripe`
  // pixels, with a black top row, finished as a run finishes it.
  void DrawStripes(int stripe) {
    frame_->BeginPlot();
    {
      auto dc = frame_->window().GetDC();
      const platform::Rect client = frame_->window().ClientRect();
      for (int x = 0; x < client.Width(); ++x) {
        // With stripes of 40, x = 45 falls in stripe 1, and x = 640 starts again with colour 0.
        const platform::Colour c = shell::kStandardPalette[(x / stripe) % 16];
        dc->Line({x, 21}, {x, client.Height()}, c);
      }
      // Drawn after the stripes, because it overwrites their first row at y = 21.
      dc->Line({0, 21}, {client.Width(), 21}, platform::kBlack);
    }
    frame_->EndPlot();
    frame_->window().Update();
  }

  std::filesystem::path dir_;
  platform::testing::EnvironmentOverride env_;
  bool screen_saver_active_ = false;
  std::vector<bool> screen_saver_switches_;
  // Declared last, so it is destroyed before the members its callbacks use, should TearDown not
  // have released it.
  std::unique_ptr<shell::SimulatorFrame> frame_;
};

}  // namespace layermc::testing
