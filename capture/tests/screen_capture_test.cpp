// The capture itself on a real X server (Xvfb): a window of known pixels is
// captured by a drag driven through the X server, as a user's mouse drags.
#include "shell/platform/screen_capture.h"

#include <gtest/gtest.h>

#include <memory>

#include "capture/rubber_band.h"
#include "capture/tests/snapimg_fixture.h"
#include "shell/platform/clock.h"

namespace snapimg::testing {
namespace {

using platform::Point;
using platform::Rgb;

constexpr int kPatternSide = 256;

// Left half: every pixel its own colour; right half: blocks of the 16
// standard colours, 16 pixels wide.
platform::Colour PatternAt(int x, int y) {
  // x * 2 reaches at most 254 and y at most 255, so both fit a byte and no two pixels of this half
  // are alike. Pixel (10, 20) is Rgb(20, 20, 200).
  if (x < 128) return Rgb(x * 2, y, 200);
  constexpr int kLevels[] = {0, 128, 192, 255};
  // Eight blocks to a row, and the base-4 digits of the block number pick the three levels. Pixel
  // (140, 40) lies in block 0 + 8 * 2 = 16, whose digits 0, 0, 1 give Rgb(0, 0, 128).
  const int block = (x - 128) / 16 + 8 * (y / 16);
  return Rgb(kLevels[block % 4], kLevels[(block / 4) % 4], kLevels[(block / 16) % 4]);
}

class PatternWindow : public platform::WindowHandler {
 public:
  void OnPaint(platform::Window& window) override {
    auto dc = window.GetDC();
    for (int y = 0; y < kPatternSide; ++y)
      for (int x = 0; x < kPatternSide; ++x) dc->SetPixel({x, y}, PatternAt(x, y));
  }
};

// The X server answers in its own time, so one pass over the events may find nothing yet. By
// default this alternates between handling events and waiting for 20 rounds of 25 ms, half a
// second in all.
void Settle(int rounds = 20) {
  for (int i = 0; i < rounds; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(25);
  }
}

// Puts a pattern window and SNAPIMG on the same X screen. Tests name places in pattern
// coordinates, which OnPattern turns into screen coordinates through origin_.
class ScreenCaptureTest : public SnapImgTest {
 protected:
  void SetUp() override {
    SnapImgTest::SetUp();
    // Without an X screen no test here can run. A fatal failure in SetUp makes GoogleTest skip the
    // test body.
    ASSERT_EQ(platform::CheckScreenAccess(), platform::ScreenAccess::kAvailable);
    platform::WindowDescription d;
    d.class_name = "Pattern";
    d.title = "Pattern";
    d.frame = {300, 200, 300 + kPatternSide, 200 + kPatternSide};
    pattern_ = platform::Window::Create(d, pattern_handler_);
    pattern_->Show(platform::ShowCommand::kNormal);
    // The code page must be on disk before Start, which chooses the language by it.
    SetCodePage("437");
    Start();
    Settle();
    // Read only after the windows have settled, and from the window itself, so that the captures
    // do not rely on the frame asked for above.
    origin_ = pattern_->ClientToScreen({0, 0});
  }
  void TearDown() override {
    pattern_.reset();
    SnapImgTest::TearDown();
  }

  Point OnPattern(int x, int y) const { return {origin_.x + x, origin_.y + y}; }

  // Does one whole capture: the menu command, the drag, then time for the program to take the
  // result. A failed ASSERT leaves only this helper, and the calling test goes on.
  void Capture(Point from, Point to) {
    ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kCaptureCommand));
    ASSERT_TRUE(program_->state.capture_mode);
    ASSERT_TRUE(automation::DragOnScreen(from, to));
    Settle();
  }

  // Declared before pattern_, so it is destroyed after the window that calls it.
  PatternWindow pattern_handler_;
  std::unique_ptr<platform::Window> pattern_;
  Point origin_;
};

TEST_F(ScreenCaptureTest, ADragCopiesTheScreenRectangleAndSizesTheWindowToIt) {
  // The far corner is excluded: 130 - 10 = 120 across and 100 - 20 = 80 down. Image pixel (0, 0)
  // is therefore pattern pixel (10, 20).
  Capture(OnPattern(10, 20), OnPattern(130, 100));
  SnapImgState& s = program_->state;
  EXPECT_FALSE(s.capture_mode);
  EXPECT_FALSE(platform::IsScreenMouseCaptured());
  ASSERT_EQ(s.image_source, kCaptured);
  ASSERT_EQ(s.image->Width(), 120);
  ASSERT_EQ(s.image->Height(), 80);
  for (int y = 0; y < 80; y += 7)
    for (int x = 0; x < 120; x += 5) ASSERT_EQ(s.image->GetPixel({x, y}), PatternAt(10 + x, 20 + y)) << x << "," << y;
  EXPECT_EQ(program_->window().Caption(), "120x80 Bitmap");
  EXPECT_EQ(program_->window().ClientRect(), (platform::Rect{0, 0, 120, 80}));
  // The band is gone: the screen shows the pattern as it was.
  const std::optional<platform::Surface> screen =
      platform::CopyScreenRect({origin_.x, origin_.y, origin_.x + 140, origin_.y + 110});
  // The copied area of 140x110 reaches past the drag's far corner at (130, 100), so remains of the
  // band on any of its four sides would show.
  ASSERT_TRUE(screen.has_value());
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 140; ++x) ASSERT_EQ(screen->GetPixel({x, y}), PatternAt(x, y)) << x << "," << y;
}

TEST_F(ScreenCaptureTest, ADragUpAndLeftCapturesTheSameRectangleMirrored) {
  Capture(OnPattern(130, 100), OnPattern(10, 20));
  const SnapImgState& s = program_->state;
  ASSERT_EQ(s.image->Width(), 120);
  ASSERT_EQ(s.image->Height(), 80);
  // The press point is again the image's origin, and the far side is again excluded. Image pixel
  // (0, 0) is pattern pixel (129, 99), and the last one, (119, 79), is (10, 20).
  for (int y = 0; y < 80; y += 7)
    for (int x = 0; x < 120; x += 5)
      ASSERT_EQ(s.image->GetPixel({x, y}), PatternAt(10 + 119 - x, 20 + 79 - y)) << x << "," << y;
}

TEST_F(ScreenCaptureTest, ThirtyTwoSquareCapturesTellTheColourKinds) {
  struct Case {
    Point from;
    bool icon_256;
  };
  // The first square covers x from 140 to 171, all standard levels. The second covers 20 to 51,
  // where the red of x * 2 and the constant blue of 200 bring in other levels.
  const Case kCases[] = {{{140, 40}, false}, {{20, 40}, true}};
  for (const Case& c : kCases) {
    Capture(OnPattern(c.from.x, c.from.y), OnPattern(c.from.x + 32, c.from.y + 32));
    EXPECT_TRUE(program_->state.icon_sized) << c.from.x;
    EXPECT_EQ(program_->state.icon_256, c.icon_256) << c.from.x;
    EXPECT_EQ(MenuEnabled(kSaveIcon16Command), !c.icon_256) << c.from.x;
    EXPECT_EQ(MenuEnabled(kSaveIcon256Command), c.icon_256) << c.from.x;
  }
}

TEST_F(ScreenCaptureTest, ATenSquareCaptureIsShownAtTheMinimumWidth) {
  Capture(OnPattern(50, 50), OnPattern(60, 60));
  Settle();
  // The window is wider than the image here, so the displayed size and the client width are
  // checked apart.
  EXPECT_EQ(program_->state.displayed, (platform::Size{10, 10}));
  EXPECT_EQ(program_->window().ClientRect().Width(), SnapImgProgram::MinClientWidth());
  EXPECT_EQ(program_->window().Caption(), "10x10 Bitmap");
}

TEST_F(ScreenCaptureTest, CaptureTwiceLeavesCaptureModeWithoutAnImage) {
  Capture(OnPattern(10, 10), OnPattern(50, 50));
  ASSERT_TRUE(automation::ChooseMenuItem(program_->window(), kCaptureCommand));
  EXPECT_TRUE(program_->state.capture_mode);
  EXPECT_EQ(program_->state.image_source, kNoImage);  // released at once
  // Sent straight to the window, not through the menu. The same command that entered capture mode
  // also leaves it.
  program_->window().SendCommand(kCaptureCommand);
  EXPECT_FALSE(program_->state.capture_mode);
  EXPECT_FALSE(platform::IsScreenMouseCaptured());
  EXPECT_EQ(program_->state.image_source, kNoImage);
  EXPECT_TRUE(program_->window().IsMinimized());
}

TEST_F(ScreenCaptureTest, AZeroSizeCaptureSaysSoAndCloses) {
  // Only the width is zero, 40 - 40, while the height is 50: one empty side is enough to end the
  // program.
  Capture(OnPattern(40, 40), OnPattern(40, 90));
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text,
            "Width, and/or Height of captured image is zero,\nso that Image Capture will be closed.");
  EXPECT_EQ(automation::MessageBoxes()[0].caption, "Warning");
  EXPECT_TRUE(program_->window().IsDestroyed());
  EXPECT_FALSE(platform::IsScreenMouseCaptured());
}

TEST_F(ScreenCaptureTest, TheRubberBandInvertsTheScreenAndDrawnAgainRestoresIt) {
  const Point p0 = OnPattern(20, 20), p1 = OnPattern(60, 50);
  // Two pixels of margin on every side. Right and bottom are exclusive, so + 3 takes in the far
  // corner and two pixels beyond it.
  const platform::Rect area{p0.x - 2, p0.y - 2, p1.x + 3, p1.y + 3};
  const std::optional<platform::Surface> before = platform::CopyScreenRect(area);
  DrawRubberBand(p0, p1);
  const std::optional<platform::Surface> banded = platform::CopyScreenRect(area);
  // The same corners again: inverting a pixel twice gives back its first value, so the band needs
  // no saved copy of the screen.
  DrawRubberBand(p0, p1);
  const std::optional<platform::Surface> after = platform::CopyScreenRect(area);
  ASSERT_TRUE(before && banded && after);
  // (21, 20) lies in the first, inverting dash; (24, 20) in the second.
  const Point inverted{21 - 18, 2}, unchanged{24 - 18, 2};
  // The area starts at pattern pixel (18, 18), hence the 18 taken off above. Dashes run from x =
  // 20: [20, 23) inverts and [23, 26) does not.
  EXPECT_EQ(banded->GetPixel(inverted), before->GetPixel(inverted) ^ 0xFFFFFF);
  EXPECT_EQ(banded->GetPixel(unchanged), before->GetPixel(unchanged));
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x) ASSERT_EQ(after->GetPixel({x, y}), before->GetPixel({x, y}));
}

// The way a user starts it: clicks on the menu's title and on "Capture"
// (where the default fonts put them), then drags.
TEST_F(ScreenCaptureTest, CaptureChosenWithTheMouseFromTheMenu) {
  const platform::Rect w = program_->window().WindowRect();
  // A drag that begins and ends on the same point serves as a click. The menu needs the time of
  // Settle to open before its item can be clicked.
  automation::DragOnScreen({w.left + 25, w.top + 8}, {w.left + 25, w.top + 8}, 1);
  Settle();
  automation::DragOnScreen({w.left + 50, w.top + 30}, {w.left + 50, w.top + 30}, 1);
  Settle();
  ASSERT_TRUE(program_->state.capture_mode);
  ASSERT_TRUE(automation::DragOnScreen(OnPattern(10, 20), OnPattern(130, 100)));
  Settle();
  EXPECT_EQ(program_->state.image_source, kCaptured);
  EXPECT_EQ(program_->window().Caption(), "120x80 Bitmap");
}

}  // namespace
}  // namespace snapimg::testing
