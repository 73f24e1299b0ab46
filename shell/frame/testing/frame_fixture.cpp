/*
 * Gives each test a scratch directory, a fixed locale and a recorded screen saver, then builds a
 * real frame on them. SetUp must come before StartFrame, and the helpers that size, draw on or
 * read the window need the frame that StartFrame stores. Drawing goes through BeginPlot and
 * EndPlot, so the frame's own capture and repaint are exercised. TearDown undoes it all, frame
 * first.
 */
#include "shell/frame/testing/frame_fixture.h"

#include <unistd.h>

#include <string>

#include "shell/image/standard_palette.h"
#include "shell/resources/bitmap_resources.h"
#include "shell/platform/application.h"
#include "shell/platform/clock.h"
#include "shell/platform/font.h"
#include "shell/platform/screen_capture.h"
#include "shell/platform/surface.h"

namespace shell::testing {

void FrameTest::SetUp() {
  automation::Start();
  automation::Reset();
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Names of parameterised tests contain slashes, which would make nested directories.
  // "All/FrameSuite" and "Paints/0" become "All_FrameSuite_Paints_0".
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps apart the same-named tests of programs run at once.
  dir_ = std::filesystem::temp_directory_path() / ("frame_test_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::create_directories(dir_);
  env_.Set("MCSUITE_CONFIG_DIR", (dir_ / "config").string());
  // LC_ALL and LC_CTYPE outrank LANG, so both are removed for the "C" below to take effect
  // whatever the locale of the machine.
  env_.Set("LC_ALL", std::nullopt);
  env_.Set("LC_CTYPE", std::nullopt);
  env_.Set("LANG", "C");
}

void FrameTest::TearDown() {
  // The frame goes first because its clean-up may still call the screen-saver functions, which
  // write to this fixture.
  frame_.reset();
  // The current directory may lie inside dir_, so it is left before dir_ is removed.
  if (previous_directory_) std::filesystem::current_path(*previous_directory_);
  automation::Reset();
  std::filesystem::remove_all(dir_);
}

SimulatorFrame& FrameTest::StartFrame(const SimulatorDescription& description, SimulatorProgram* program) {
  // The frame asks for this state while it is created, so a test sets screen_saver_active_ before
  // calling StartFrame. Switching only records the request and does not change the state: an
  // active saver gives false at the start and true at clean-up.
  ScreenSaverSwitch screen_saver{[this] { return screen_saver_active_; },
                                 [this](bool on) {
                                   screen_saver_switches_.push_back(on);
                                   return true;
                                 }};
  frame_ = std::make_unique<SimulatorFrame>(description, program, screen_saver);
  EXPECT_TRUE(frame_->Create());
  platform::ProcessPendingEvents();
  return *frame_;
}

void FrameTest::SetClientSize(int width, int height) {
  platform::Window& w = frame_->window();
  // Each pass adds the missing client size to the outer size. With an outer 810 by 650 around a
  // client 800 by 600, asking for 640 by 480 gives an outer 650 by 530. The borders may take a
  // different share after the move, so it is measured again, up to three times.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const platform::Rect outer = w.WindowRect();
    const platform::Rect client = w.ClientRect();
    if (client.Width() == width && client.Height() == height) break;
    w.MoveTo({outer.left, outer.top, outer.left + outer.Width() + width - client.Width(),
              outer.top + outer.Height() + height - client.Height()});
    platform::ProcessPendingEvents();
  }
  ASSERT_EQ(w.ClientRect(), (platform::Rect{0, 0, width, height}));
  w.Update();
}

void FrameTest::DrawStripes(int stripe) {
  frame_->BeginPlot();
  {
    auto dc = frame_->window().GetDC();
    const platform::Rect client = frame_->window().ClientRect();
    for (int x = 0; x < client.Width(); ++x) {
      // With stripes of 5 pixels, x = 79 takes colour 15 and x = 80 starts again at colour 0.
      // `stripe` must not be 0.
      const platform::Colour c = kStandardPalette[(x / stripe) % 16];
      dc->Line({x, 21}, {x, client.Height()}, c);
    }
    // Drawn after the stripes, since it covers their top pixels. The rows above 21 keep the white
    // that BeginPlot filled in.
    dc->Line({0, 21}, {client.Width(), 21}, platform::kBlack);
  }
  frame_->EndPlot();
  frame_->window().Update();
}

// Draws the text on a blank surface of the client's size and compares the two within the text's
// extent. Background pixels count too, so leftovers of another text in that box give false, while
// anything outside it is ignored.
bool FrameTest::ShowsText(platform::Point at, std::string_view text, platform::Colour colour) const {
  const platform::Surface& client = frame_->window().ClientSurface();
  platform::Surface expected(client.Width(), client.Height());
  expected.TextOut(at, text, colour);
  const platform::Size extent = platform::TextExtent(text);
  for (int y = at.y; y < at.y + extent.height; ++y)
    for (int x = at.x; x < at.x + extent.width; ++x)
      if (client.GetPixel({x, y}) != expected.GetPixel({x, y})) return false;
  return true;
}

int FrameTest::StartUpPictureDifferencesOnScreen(const platform::Rect& covered) const {
  const auto picture = LoadBitmapResource(frame_->description().resource_folder, "IBMP_1");
  if (!picture) return -1;
  // Where the frame puts it in a client area large enough for it.
  const platform::Rect client = frame_->window().ClientRect();
  // Each half is rounded separately, just as DrawStartupPicture does it. For a client width of 800
  // and a picture width of 301 that gives 400 - 150 = 250, where halving the difference would give
  // 249 and shift every pixel.
  const platform::Point at = frame_->window().ClientToScreen(
      {client.Width() / 2 - picture->Width() / 2, client.Height() / 2 - picture->Height() / 2});
  const auto screen = platform::CopyScreenRect({at.x, at.y, at.x + picture->Width(), at.y + picture->Height()});
  if (!screen) return -1;
  // Qt's idea of a frame can leave out a row or column of the window
  // manager's border.
  constexpr int kBorder = 2;
  // A box from 100 to 200 excludes x from 98 to 201. The width test keeps the default empty
  // rectangle from excluding a small patch around the origin.
  auto is_covered = [&covered](int x, int y) {
    return covered.Width() > 0 && x >= covered.left - kBorder && x < covered.right + kBorder &&
           y >= covered.top - kBorder && y < covered.bottom + kBorder;
  };
  int differences = 0;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x)
      if (!is_covered(at.x + x, at.y + y) && screen->GetPixel({x, y}) != picture->GetPixel({x, y})) ++differences;
  return differences;
}

void LetTheWindowManagerSettle() {
  // Events are handled in ten rounds with pauses between, about 300 ms in all, because the window
  // manager is a separate process whose replies arrive in stages.
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

platform::Point Centre(const platform::Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

std::filesystem::path FrameTest::WorkInDataCopy(std::initializer_list<const char*> names) {
  const std::filesystem::path data = dir_ / "data";
  std::filesystem::create_directories(data);
  // copy_file does not overwrite, so naming a file that is already in the folder throws.
  for (const char* name : names)
    std::filesystem::copy_file(std::filesystem::path(MC_SOURCE_DIR) / "data" / name, data / name);
  // Only the first call records the directory. A second one would otherwise take the scratch
  // folder for the place to return to.
  if (!previous_directory_) previous_directory_ = std::filesystem::current_path();
  std::filesystem::current_path(data);
  return data;
}

const IconBarButton& FrameSuite::ButtonSending(int command) const {
  for (const IconBarButton& button : description().buttons)
    if (button.command == command) return button;
  // The failure is recorded without leaving the function, which still has to return a reference.
  // The first button serves for that, so the description needs at least one.
  ADD_FAILURE() << "no button sends " << command;
  return description().buttons.front();
}

}  // namespace shell::testing
