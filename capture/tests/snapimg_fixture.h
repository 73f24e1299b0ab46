// SNAPIMG on the offscreen platform under automation, with its own
// configuration directory and a stand-in screen saver.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "capture/snapimg_program.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/tests/environment_override.h"

namespace snapimg::testing {

namespace automation = platform::automation;

// Gives each test a fresh directory, a set environment and clean automation records. A test calls
// SetCodePage first if it needs one, then Start, and only then the helpers that use program_.
class SnapImgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    // The process number and the test's name keep test runs at the same time out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("snapimg_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "config");
    env_.Set("MCSUITE_CONFIG_DIR", (dir_ / "config").string());
    // LC_ALL and LC_CTYPE outrank LANG, so both must be unset for the "C" below to count.
    env_.Set("LC_ALL", std::nullopt);
    env_.Set("LC_CTYPE", std::nullopt);
    env_.Set("LANG", "C");
  }

  void TearDown() override {
    // The program goes first, while its configuration directory and the members its screen saver
    // switch refers to still exist.
    program_.reset();
    automation::Reset();
    std::filesystem::remove_all(dir_);
  }

  void SetCodePage(const std::string& codepage) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // Start reads it.
    std::ofstream(dir_ / "config" / "system.ini") << "[boot.description]\ncodepage=" << codepage << "\n";
  }

  SnapImgProgram& Start() {
    // Reports screen_saver_active_ as the state and notes each switch in order, without touching a
    // real screen saver.
    shell::ScreenSaverSwitch screen_saver{[this] { return screen_saver_active_; },
                                          [this](bool on) {
                                            screen_saver_switches_.push_back(on);
                                            return true;
                                          }};
    // On a second call the new program is built before the old one is destroyed, and started after
    // that.
    program_ = std::make_unique<SnapImgProgram>(screen_saver);
    EXPECT_TRUE(program_->Start());
    platform::ProcessPendingEvents();
    return *program_;
  }

  // Pastes a picture of `width` x `height` in `colour`, with a black
  // top-left pixel, through the clipboard.
  void PastePicture(int width, int height, platform::Colour colour = platform::Rgb(0, 0, 255)) {
    platform::Surface picture(width, height, colour);
    picture.SetPixel({0, 0}, platform::kBlack);
    PasteSurface(picture);
  }

  void PasteSurface(const platform::Surface& picture) {
    // The bitmap must be there before the menu is used, since Paste is disabled without one.
    platform::PutClipboardBitmap(picture.View());
    ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kPasteCommand));
    platform::ProcessPendingEvents();
  }

  bool MenuEnabled(int id) {
    // Does what opening the menu would do, so that the answer reflects the present state and not
    // that of the last opening.
    program_->OnInitMenu(program_->window());
    return program_->window().IsMenuItemEnabled(id);
  }

  std::filesystem::path dir_;
  platform::testing::EnvironmentOverride env_;
  bool screen_saver_active_ = false;
  std::vector<bool> screen_saver_switches_;
  std::unique_ptr<SnapImgProgram> program_;
};

}  // namespace snapimg::testing
