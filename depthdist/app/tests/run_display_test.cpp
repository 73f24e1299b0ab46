// The run in the window: dots, legend, progress, bars, the coefficient after
// a whole or an interrupted run, and runs that end before their trajectories.
#include "depthdist/plots/line_colours.h"
#include "depthdist/app/tests/depthmc_fixture.h"
#include "depthdist/engine/result_lines.h"
#include "physics/number_text.h"
#include "physics/round_half_up.h"
#include "shell/platform/save_file_dialog.h"

namespace depthmc::testing {
namespace {

using platform::kBlue;
using platform::kGreen;

using RunDisplayTest = DepthMcTest;

TEST_F(RunDisplayTest, ADefaultRunShowsDotsLegendAndCoefficient) {
  Start(680, 500);
  RunDefaults();
  const DepthRun& run = state().last.run;
  EXPECT_EQ(run.done, 228);
  const int y0 = run.geometry.y0;
  EXPECT_EQ(y0, 75);
  EXPECT_GT(CountPixels({0, y0, 680, 420}, kBlue), 0);   // K photons below the surface
  EXPECT_GT(CountPixels({0, y0, 680, 420}, kGreen), 0);  // L photons
  EXPECT_EQ(CountPixels({0, 21, 680, y0 - 10}, kBlue), 0);
  EXPECT_TRUE(ShowsText({10, 30}, state().last.header));
  EXPECT_TRUE(ShowsText({340 + 120, 500 - 49}, " K"));
  EXPECT_TRUE(ShowsText({340 + 168, 500 - 49}, " L"));
  EXPECT_TRUE(ShowsText({330, 475}, BsCoefficientLine(run)));
  // "No": the marker has its depth bar; no bars beside the surface.
  EXPECT_EQ(client().GetPixel({20, 469}), platform::kBlack);
  EXPECT_EQ(CountPixels({20, y0 + 1, 22, y0 + 3}, kBlue), 0);
  // The window repaints from the captured run.
  window().Invalidate(true);
  window().Update();
  EXPECT_TRUE(ShowsText({330, 475}, BsCoefficientLine(run)));
}

TEST_F(RunDisplayTest, YesModeDrawsEachLinesBarsAfterThePreviousOnes) {
  Start(680, 500);
  RunWith([](automation::DialogDriver& d) { d.Click(kBarsYes); });
  const DepthRun& run = state().last.run;
  const int y0 = run.geometry.y0;
  // Bin 0's bars: K from x = 20, 30 pixels long; L from K's end, 30 long.
  EXPECT_EQ(client().GetPixel({20, y0 + 1}), kBlue);
  EXPECT_EQ(client().GetPixel({49, y0 + 1}), kBlue);
  EXPECT_EQ(client().GetPixel({50, y0 + 1}), kGreen);
  EXPECT_EQ(client().GetPixel({79, y0 + 1}), kGreen);
  // A deeper bin follows its own length.
  const int x = 10;
  const int row = y0 + 1 + static_cast<int>(mcphysics::RoundHalfUp(x * run.constants.step_um * run.geometry.scale));
  const int k_length = static_cast<int>(mcphysics::RoundHalfUp(run.lines[0].stored[x] * 30 / run.lines[0].stored[0]));
  if (k_length > 0) {
    EXPECT_EQ(client().GetPixel({20 + k_length - 1, row}), kBlue);
  }
  // "Yes": the marker has no depth bar.
  EXPECT_NE(client().GetPixel({20, 465}), platform::kBlack);
}

// Escape during the K line of niobium: K is stored, L and M stay zero, and
// the coefficient is taken over the trajectories run.
TEST_F(RunDisplayTest, EscapeStopsTheRunAndTheCoefficientCountsTheTrajectoriesRun) {
  Start(680, 500);
  Select(41);
  automation::PressEscapeAtPoll(30);
  RunWith([](automation::DialogDriver& d) { d.Paste(kEoField, "25"); });
  const DepthRun& run = state().last.run;
  EXPECT_EQ(run.done, 30);
  EXPECT_EQ(run.lines[0].done, 30);
  EXPECT_NE(run.lines[0].stored[0], 0);
  EXPECT_EQ(run.lines[1].stored, DepthBins{});
  EXPECT_EQ(run.lines[2].stored, DepthBins{});
  EXPECT_EQ(run.planned_sum, 8 * 19);
  EXPECT_TRUE(ShowsText({330, 475}, mcphysics::BsCoefficientLine(run.backscattered, 30L)));
  EXPECT_TRUE(ShowsText({10, 30}, "  Eo(kV)=25;  Specimen=Nb (Niobium);  Rho(g/cc)=8.57;  Tilt(deg)=0"));
}

// A run that ends early keeps the plot with a blank image: repaint, Save As,
// Copy and the curves work on it, and the earlier run's data stay.
TEST_F(RunDisplayTest, ARunEndingEarlyLeavesABlankImageThatEveryCommandTakes) {
  const struct {
    const char* removed;  // nullptr: none
    int z;
    std::string_view eo;
    std::string_view message;
  } kCases[] = {
      {"kab_data", 14, "10", "Put the file, KAB_DATA,\n in the same directory\n in which DEPTHMC program installed."},
      {"la_data", 6, "10", "Put the file, LA_DATA,\n in the same directory\n as that of DEPTHMC2W."},
      {nullptr, 40, "1", "Cannot excite X-rays!"},
      // Nothing excitable is known from the edges, before the line files are read.
      {"ka_data", 40, "1", "Cannot excite X-rays!"},
  };
  Start(680, 500);
  for (const auto& c : kCases) {
    automation::Reset();
    program_.state = {};
    program_.state.fixed_seed = 7;
    Select(c.z);
    if (c.removed) std::filesystem::remove(data_ / c.removed);
    RunWith([&c](automation::DialogDriver& d) { d.Paste(kEoField, c.eo); });
    if (c.removed) std::filesystem::copy_file(kDataDir / c.removed, data_ / c.removed);
    ASSERT_EQ(automation::MessageBoxes().size(), 1u) << c.message;
    EXPECT_EQ(automation::MessageBoxes()[0].text, c.message);
    EXPECT_EQ(automation::MessageBoxes()[0].caption, "WARNING");
    EXPECT_TRUE(frame_->plot_exists);
    EXPECT_EQ(state().last.run.done, 0);
    window().Invalidate(true);
    window().Update();
    EXPECT_EQ(CountPixels({0, 21, 680, 500}, platform::kWhite), 680 * 479) << c.message;
    const std::filesystem::path bmp = dir_ / "blank.bmp";
    platform::automation::AnswerNextSaveDialog(bmp.string());
    EXPECT_TRUE(automation::ChooseMenuItem(window(), shell::kSaveAsCommand));
    EXPECT_TRUE(std::filesystem::exists(bmp));
    std::filesystem::remove(bmp);
    EXPECT_TRUE(automation::ChooseMenuItem(window(), shell::kCopyCommand));
    EXPECT_TRUE(automation::ChooseMenuItem(window(), kPhiChiCommand));
    EXPECT_EQ(CountPixels({21, 101, 220, 400}, kBlue), 0);  // no curve in the K box
  }
}

}  // namespace
}  // namespace depthmc::testing
