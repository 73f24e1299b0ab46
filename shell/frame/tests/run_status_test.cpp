// The run's escape and progress texts, the wait cursor and the restart
// question.
#include "shell/frame/run_status.h"

#include "shell/frame/tests/test_description.h"
#include "shell/frame/testing/frame_fixture.h"
#include "shell/platform/message_box.h"

namespace shell::testing {
namespace {

using RunStatusTest = FrameTest;

// The escape text is placed from the right edge and the progress text from the left; both are
// measured up from the bottom. On an 800 x 600 surface that gives (800 - 225, 600 - 25) and (150,
// 600 - 23).
constexpr RunStatusLayout kLayout{.escape = {225, 25, true}, .progress = {150, 23}};

TEST(RunStatusTexts, ProgressAndPlaces) {
  EXPECT_EQ(ProgressText(0, 199), "Trajectory (0%)");
  // The percentage is cut, not rounded: 51 of 199 is 25.6 and shows as 25.
  EXPECT_EQ(ProgressText(51, 199), "Trajectory (25%)");
  EXPECT_EQ(ProgressText(199, 199), "Trajectory (100%)");
  const platform::Surface s(800, 600);
  EXPECT_EQ(kLayout.escape.On(s), (platform::Point{575, 575}));
  EXPECT_EQ(kLayout.progress.On(s), (platform::Point{150, 577}));
}

TEST_F(RunStatusTest, ProgressIsRedWhileRunningAndErasedAtTheEndOrOnEscape) {
  StartFrame(TestDescription());
  SetClientSize(640, 480);
  RunStatus status(*frame_, kLayout);
  const struct {
    long done;
    bool interrupted;
    bool red;
  } kCases[] = {{10, false, true}, {198, false, true}, {199, false, false}, {51, true, false}};
  // 198 of 199 still counts as running, 199 is the end, and 51 with the interrupt stands for an
  // escape in mid-run.
  for (const auto& c : kCases) {
    auto dc = frame_->window().GetDC();
    // The text is first drawn in black, a colour UpdateProgress should leave no trace of. Any
    // black pixel found afterwards means the old text was neither covered nor erased.
    status.DrawProgress(dc.surface(), c.done, 199, platform::kBlack);
    status.UpdateProgress(dc.surface(), c.done, 199, c.interrupted);
    bool any_red = false, any_black = false;
    const platform::Point at = kLayout.progress.On(dc.surface());
    // Scans a box of 120 x 16 pixels from the text's corner, since the exact pixels depend on the
    // font.
    for (int x = at.x; x < at.x + 120; ++x)
      for (int y = at.y; y < at.y + 16; ++y) {
        any_red |= dc->GetPixel({x, y}) == kStatusRed;
        any_black |= dc->GetPixel({x, y}) == platform::kBlack;
      }
    EXPECT_EQ(any_red, c.red) << c.done;
    EXPECT_FALSE(any_black) << c.done;
  }
}

TEST_F(RunStatusTest, TheWaitCursorComesBackOnceWhateverTheShowings) {
  platform::SetCursor(platform::Cursor::kCross);
  {
    WaitCursorGuard guard;
    guard.Show();
    // The second showing finds the wait cursor already set. If the guard saved that one, it would
    // restore the wait cursor instead of the cross.
    guard.Show();
    // SetCursor returns the cursor it replaces, so setting the wait cursor again reads it without
    // changing it.
    EXPECT_EQ(platform::SetCursor(platform::Cursor::kWait), platform::Cursor::kWait);
  }
  EXPECT_EQ(platform::SetCursor(platform::Cursor::kArrow), platform::Cursor::kCross);
}

TEST_F(RunStatusTest, TheRestartQuestionCapturesThePlotAndNoBringsTheEscapeTextBack) {
  StartFrame(TestDescription());
  SetClientSize(640, 480);
  for (const int answer : {platform::kIdYes, platform::kIdNo}) {
    automation::Reset();
    platform::SetCursor(platform::Cursor::kArrow);
    DrawStripes(40);
    RunStatus status(*frame_, kLayout);
    {
      auto dc = frame_->window().GetDC();
      // The white fill removes the stripes, so a blue pixel found near the escape text can only
      // belong to the text. The inner scope gives the device context back before the question is
      // asked.
      dc->Fill(frame_->window().ClientRect(), platform::kWhite);
      status.DrawEscapeText(dc.surface(), kStatusBlue);
    }
    status.wait_cursor.Show();
    automation::AnswerNextMessageBox(answer);
    EXPECT_EQ(status.AskRestart(), answer == platform::kIdYes);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u);
    EXPECT_EQ(automation::MessageBoxes()[0].text, "Restart MC calculation\nafter adjusting scale?");
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING");
    EXPECT_EQ(automation::MessageBoxes()[0].style.buttons, platform::MessageButtons::kYesNo);
    const platform::Surface& client = frame_->window().ClientSurface();
    // Blue means that the escape text is on the window after the answer. It was drawn before the
    // question, so its absence after Yes shows that it was erased.
    bool blue = false;
    const platform::Point at = kLayout.escape.On(client);
    for (int x = at.x; x < at.x + 200; ++x)
      for (int y = at.y; y < at.y + 16; ++y) blue |= client.GetPixel({x, y}) == kStatusBlue;
    // Yes leaves the capture for the next attempt to give up; No releases it.
    EXPECT_EQ(frame_->offscreen.bitmap.has_value(), answer == platform::kIdYes) << answer;
    EXPECT_EQ(blue, answer == platform::kIdNo) << answer;
    // Yes gives the cursor back at once; No keeps the wait cursor.
    EXPECT_EQ(platform::SetCursor(platform::Cursor::kWait) == platform::Cursor::kWait, answer == platform::kIdNo);
    // Reading the cursor above has set the wait cursor in both cases, so the guard is told to
    // restore here, before the next answer starts from the arrow.
    status.wait_cursor.Restore();
  }
}

}  // namespace
}  // namespace shell::testing
