// RunGasSimulation in the window: the texts of a run, the interruption, the
// scale dialog and its memory, and the cleaned side margins.
#include <string>

#include "gaspath/app/tests/program_fixture.h"
#include "gaspath/engine/gas_result_lines.h"
#include "shell/platform/surface.h"

namespace vapormc::testing {
namespace {

using automation::DialogDriver;
using RunTest = ProgramTest;

// A run on untouched defaults prints exactly this line, so a changed default for any of its five
// values has to be changed here too.
const std::string kDefaultHeader = "  Eo(kV)=10;  Gas=Air;  P(Torr)=2;  L(mm)=20;  Traj.No.=199";

TEST_F(RunTest, ADefaultRunShowsItsTextsAndEnablesTheViews) {
  Start();
  // Without a finished run there is no tally to draw, so the three view commands must start
  // disabled; the same loop after the run expects them enabled.
  for (const int id : {kBeamProfileCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
    EXPECT_FALSE(frame_->window().IsMenuItemEnabled(id)) << id;
  RunDefaults();
  ASSERT_TRUE(frame_->plot_exists);
  EXPECT_EQ(state().run.tally.done, 199);
  EXPECT_TRUE(ShowsText({5, 30}, kDefaultHeader));
  const GasTally& t = state().run.tally;
  std::int64_t booked = 0;
  // Index 100 is included, so each sign contributes 101 bins. The 64-bit sum leaves room for the
  // multiplication by 10000 below.
  for (int b = 0; b <= 100; ++b) booked += t.pos_bins[b] + t.neg_bins[b];
  const std::string line = BseAtApertureLine(t, 199);
  EXPECT_TRUE(line.starts_with("  BSE (at Aperture Z-position) = ")) << line;
  // The share is cut off, not rounded, at hundredths of a percent: 30 booked electrons of 199
  // would give 300000 / 199 = 1507, that is 15.07 %, where rounding gives 15.08 %.
  EXPECT_EQ(TruncatedHundredths(booked, 199), booked * 10000 / 199);
  EXPECT_TRUE(ShowsText({5, 480 - 20}, line));
  EXPECT_TRUE(ShowsText({640 - 125, 330 + 10}, "Specimen :"));
  EXPECT_TRUE(ShowsText({640 - 120, 330 + 30}, "Z=13"));
  EXPECT_TRUE(ShowsText({30, 330 - 32}, "2 mm"));
  for (const int id : {kBeamProfileCommand, kSpatialDistributionCommand, kEnergyDistributionCommand})
    EXPECT_TRUE(frame_->window().IsMenuItemEnabled(id)) << id;
  // The gas texts are rewritten from their numbers at the run's start.
  EXPECT_EQ(params().gas.zg_text.text.View(), "7.2");
  EXPECT_FALSE(frame_->repaint_suppressed);
}

// The header must repeat the typed texts, not print the parsed numbers again: "10.0" and "2.50"
// would otherwise lose their trailing zeros.
TEST_F(RunTest, TheHeaderShowsTheTextsAsTyped) {
  Start();
  RunWith([](DialogDriver& d) {
    d.Paste(kEoField, "10.0");
    d.Paste(kPressureField, "2.50");
    d.Paste(kTrajectoriesField, "20");
  });
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=10.0;  Gas=Air;  P(Torr)=2.50;  L(mm)=20;  Traj.No.=20"));
}

TEST_F(RunTest, TheSideMarginsAreWhiteAfterARun) {
  Start();
  RunDefaults();
  ASSERT_TRUE(frame_->offscreen.bitmap);
  const platform::Surface& s = frame_->window().ClientSurface();
  // Down to the BSE line, which is printed after the margins are cleaned.
  for (int y = 72; y < 480 - 22; ++y) {
    // Three columns on the left and two on the right (621 and 639) stand for the margins, over
    // rows 72 to 457.
    for (const int x : {0, 10, 18, 640 - 19, 640 - 1}) {
      ASSERT_EQ(s.GetPixel({x, y}), platform::kWhite) << x << "," << y;
    }
  }
}

TEST_F(RunTest, EscapeStopsTheRunAndTheCountBecomesTheCompletedOne) {
  Start();
  RunWith([](DialogDriver&) { automation::PressEscapeAtPoll(5); });
  const std::int32_t done = state().run.tally.done;
  // A run that reached 199 would satisfy the checks below without any interruption, so the test
  // stops here in that case.
  ASSERT_LT(done, 199);
  EXPECT_EQ(params().run.n, done);
  EXPECT_EQ(params().run.n_text.text.View(), std::to_string(done));
  const std::string header = GasHeaderLine(params());
  EXPECT_TRUE(header.ends_with("Traj.No.=" + std::to_string(done))) << header;
  EXPECT_TRUE(ShowsText({5, 30}, header));
  EXPECT_TRUE(ShowsText({5, 480 - 20}, BseAtApertureLine(state().run.tally, done)));
}

TEST_F(RunTest, ALowerBeamVoltageWithTheSameFactorAsksForTheScale) {
  Start();
  RunDefaults();
  const double first_l_a = state().run.constants.l_a;
  int scale_dialogs = 0;
  // Control 165 is the Same Scale choice of the frame description; the counter shows whether the
  // dialog came up at all.
  automation::OnDialog("SCALECONTROL_DLG", [&scale_dialogs](DialogDriver& d) {
    ++scale_dialogs;
    d.Click(165);
    d.Click(platform::kIdOk);
  });
  // Same Scale keeps the previous gas path even though L was changed.
  RunWith([](DialogDriver& d) {
    d.Paste(kEoField, "5");
    d.Paste(kPathLengthField, "10");
  });
  EXPECT_EQ(scale_dialogs, 1);
  // Exact equality is meant: the earlier length is carried over, not computed again from the 10 mm
  // just typed.
  EXPECT_EQ(state().run.constants.l_a, first_l_a);
  EXPECT_FALSE(state().memory.same_scale);

  // A changed zooming factor means no scale dialog.
  params().run.f_text.Reset("2");
  // Text and number are set together because this bypasses the zoom dialog, which normally keeps
  // the two in step.
  params().run.f = 2;
  RunWith([](DialogDriver& d) { d.Paste(kEoField, "4"); });
  EXPECT_EQ(scale_dialogs, 1);
  // The path typed for the previous run now takes effect: 10 mm at 1e7 per millimetre gives 1e8.
  EXPECT_EQ(state().run.constants.l_a, 10 * 1e7);
}

TEST_F(RunTest, AnAbandonedScaleDialogRunsNothingButTakesTheLibraryFlag) {
  Start();
  RunDefaults();
  const std::int32_t done = state().run.tally.done;
  params().specimen.name.Reset("Gold");
  params().specimen.from_library = true;
  automation::OnDialog("SCALECONTROL_DLG", [](DialogDriver& d) { d.CloseFromSystemMenu(); });
  RunWith([](DialogDriver& d) { d.Paste(kEoField, "5"); });
  // The old tally and the old 10 kV constants survive, yet the library flag has already moved from
  // the specimen to the memory that the views read.
  EXPECT_EQ(state().run.tally.done, done);
  EXPECT_EQ(state().run.constants.e0, 10);
  EXPECT_TRUE(state().memory.shown_name);
  EXPECT_FALSE(params().specimen.from_library);
  EXPECT_FALSE(frame_->repaint_suppressed);
}

}  // namespace
}  // namespace vapormc::testing
