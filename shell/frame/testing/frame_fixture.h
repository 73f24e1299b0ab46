// A simulator frame on the offscreen platform under automation, with its own
// configuration directory, a stand-in screen saver and plots of known
// pixels; and the suite of frame tests every simulator's description runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/frame/simulator_description.h"
#include "shell/frame/simulator_frame.h"
#include "shell/platform/automation.h"
#include "shell/platform/tests/environment_override.h"

namespace shell::testing {

namespace automation = platform::automation;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  SimulatorFrame& StartFrame(const SimulatorDescription& description, SimulatorProgram* program = nullptr);
  // Sizes the main window so that its client area is `width` by `height`.
  void SetClientSize(int width, int height);
  // A plot of the 16 standard colours in vertical stripes of `stripe`
  // pixels, with a black top row, finished as a run finishes it.
  void DrawStripes(int stripe);
  // Whether `text` is drawn in `colour` on white with its top-left corner at `at`.
  bool ShowsText(platform::Point at, std::string_view text, platform::Colour colour = platform::kBlack) const;
  // The start-up picture's pixels that the screen (a real X display) shows
  // differently from the picture, outside `covered` (screen coordinates,
  // where a box or dialog lies over it); -1 when the screen cannot be read.
  int StartUpPictureDifferencesOnScreen(const platform::Rect& covered = {}) const;
  // Copies the named files of the delivered data/ into a scratch folder and
  // makes it the current directory until the test ends, as a program runs
  // in its installation directory. Returns the folder.
  std::filesystem::path WorkInDataCopy(std::initializer_list<const char*> names);

  std::filesystem::path dir_;
  platform::testing::EnvironmentOverride env_;
  bool screen_saver_active_ = false;
  std::vector<bool> screen_saver_switches_;
  std::unique_ptr<SimulatorFrame> frame_;

 private:
  std::optional<std::filesystem::path> previous_directory_;
};

// Time for a window manager to map, frame and activate what was just opened.
void LetTheWindowManagerSettle();
platform::Point Centre(const platform::Rect& rect);

// The frame tests every simulator passes with its own description: each
// test program instantiates the suite with the descriptions it carries.
class FrameSuite : public FrameTest, public ::testing::WithParamInterface<const SimulatorDescription*> {
 protected:
  const SimulatorDescription& description() const { return *GetParam(); }
  SimulatorFrame& StartFrame(SimulatorProgram* program = nullptr) {
    return FrameTest::StartFrame(description(), program);
  }
  // The button that sends `command`; fails the test when there is none.
  const IconBarButton& ButtonSending(int command) const;
};

}  // namespace shell::testing
