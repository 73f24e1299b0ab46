// The run in the window, driven through the parameters dialog: a foil and a
// bulk specimen, the restart question, the scale dialog and Escape.
#include <cmath>
#include <string>

#include "shell/annotations/micron_marker.h"
#include "physics/number_text.h"
#include "shell/platform/message_box.h"
#include "singlescatter/app/tests/program_fixture.h"
#include "singlescatter/engine/foil_result_lines.h"

namespace foilmc::testing {
namespace {

using RunSimulationTest = ProgramTest;
using platform::kBlack;

constexpr platform::Colour kBlue = platform::Rgb(0, 0, 255);

TEST_F(RunSimulationTest, TheDefaultsRunA500AngstromAluminiumFoil) {
  Start();
  RunDefaults();
  const FoilRun& run = state().run;
  const FoilPlotGeometry& g = run.geometry;
  EXPECT_FALSE(run.bulk_mode);
  EXPECT_EQ(run.tally.done, 19);
  EXPECT_EQ(run.region_depth, 500);
  EXPECT_EQ(g.y_surface, 90);
  EXPECT_EQ(g.y_bottom, 90 + 300);
  const platform::Surface& client = frame_->window().ClientSurface();
  // The two faces from column 20 to width - 20 (the end pixel is not drawn).
  for (const int row : {g.y_surface, g.y_bottom}) {
    EXPECT_EQ(client.GetPixel({20, row}), kBlack) << row;
    EXPECT_EQ(client.GetPixel({779, row}), kBlack) << row;
  }
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=10;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=19"));
  EXPECT_TRUE(ShowsText({5, g.y_surface + 20}, "  Thick(A)=500"));
  const std::int64_t broadening = ComputeBroadening(run.tally, 19, run.bin_t);
  EXPECT_TRUE(ShowsText({150, 575}, BroadeningLine(broadening), kBlue));
  EXPECT_TRUE(ShowsText({330, 575}, mcphysics::BsCoefficientLine(run.tally.bse, 19)));
  // No micron marker on a foil: nothing at its label's place.
  EXPECT_EQ(client.GetPixel({30, 580}), platform::kWhite);
  for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand})
    EXPECT_FALSE(frame_->window().IsMenuItemEnabled(id)) << id;
  EXPECT_TRUE(frame_->offscreen.bitmap.has_value());
  // A foil run stores its scale too.
  EXPECT_EQ(state().memory.previous_e0, 10);
  EXPECT_EQ(state().memory.previous_depth, 500);
}

TEST_F(RunSimulationTest, ABulkRunHasItsMarkerAndEnablesTheGraphs) {
  Start();
  RunBulk("20", "30");
  const FoilRun& run = state().run;
  EXPECT_TRUE(run.bulk_mode);
  EXPECT_EQ(run.tally.done, 30);
  const double depth = 700 * std::pow(20.0, 1.66) / 2.69;
  EXPECT_DOUBLE_EQ(run.region_depth, depth);
  EXPECT_EQ(run.geometry.y_bottom, 560);
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=20;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=30"));
  const shell::MicronMarker* marker = shell::ChooseMicronMarker(400, run.geometry.scale_x);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(ShowsText({30, 575}, marker->label));
  EXPECT_FALSE(ShowsText({5, run.geometry.y_surface + 20}, "  Thick(A)=500"));
  for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand})
    EXPECT_TRUE(frame_->window().IsMenuItemEnabled(id)) << id;
  EXPECT_DOUBLE_EQ(state().memory.previous_depth, depth);

  // A foil run greys them again.
  RunWith([](automation::DialogDriver& d) { d.Click(kFoilRadio); });
  EXPECT_FALSE(state().run.bulk_mode);
  EXPECT_FALSE(frame_->window().IsMenuItemEnabled(kSpatialDistributionCommand));
}

// A wide tilt sends trajectories sideways out of a narrow plot.
TEST_F(RunSimulationTest, TheRestartQuestionInBothModes) {
  struct Case {
    const char* what;
    bool bulk;
    int answer;
    double depth_factor;  // of the last attempt's region depth to the first's
    int questions;        // -1: the deeper second attempt may or may not ask again
  };
  // A foil's restart replays its first attempt, which asks again at the same
  // segment (answered No).
  const Case kCases[] = {
      {"bulk, Yes", true, platform::kIdYes, 1.5, -1},
      {"bulk, No", true, platform::kIdNo, 1, 1},
      {"foil, Yes", false, platform::kIdYes, 1, 2},
      {"foil, No", false, platform::kIdNo, 1, 1},
  };
  for (const Case& c : kCases) {
    automation::Reset();
    frame_.reset();
    program_.state = {};
    Start(200, 300);
    automation::Reset();
    automation::AnswerNextMessageBox(c.answer);
    for (int i = 0; i < 20; ++i) automation::AnswerNextMessageBox(platform::kIdNo);
    RunWith([&c](automation::DialogDriver& d) {
      if (c.bulk) d.Click(kBulkRadio);
      d.Paste(kTiltField, "80");
      d.Paste(kTrajectoriesField, "200");
    });
    const double first_depth = c.bulk ? 700 * std::pow(10.0, 1.66) / 2.69 : 500;
    const FoilRun& run = state().run;
    if (c.questions >= 0) {
      EXPECT_EQ(CountBoxes(kRestartQuestion), c.questions) << c.what;
    }
    EXPECT_GE(CountBoxes(kRestartQuestion), 1) << c.what;
    EXPECT_DOUBLE_EQ(run.region_depth, first_depth * c.depth_factor) << c.what;
    EXPECT_EQ(run.tally.done, 200) << c.what;
    if (!c.bulk) {
      // A foil keeps its thickness, its exit face and its broadening estimate.
      EXPECT_EQ(run.thickness, 500) << c.what;
      EXPECT_DOUBLE_EQ(run.broadening_estimate, BroadeningEstimate(10, {13, 26.9815, 2.69}, 500)) << c.what;
      EXPECT_EQ(run.geometry.y_bottom, 45 + 150) << c.what;
    }
  }
}

TEST_F(RunSimulationTest, TheScaleDialogComesInBulkModeOnlyAtALowerBeamVoltage) {
  Start();
  RunDefaults();
  RunWith([](automation::DialogDriver& d) { d.Paste(kEoField, "5"); });
  EXPECT_FALSE(DialogOpened("SCALECONTROL_DLG")) << "never for a foil";

  RunBulk("20", "5");
  automation::OnDialog("SCALECONTROL_DLG", [](automation::DialogDriver& d) {
    d.Click(FoilMcDescription().scale_controls.same_scale);
    d.Click(platform::kIdOk);
  });
  const double depth_at_20 = state().run.region_depth;
  RunBulk("10", "5");
  EXPECT_TRUE(DialogOpened("SCALECONTROL_DLG"));
  EXPECT_DOUBLE_EQ(state().run.region_depth, depth_at_20);
  // The run on the same scale keeps the stored scale.
  EXPECT_EQ(state().memory.previous_e0, 20);
  EXPECT_FALSE(state().memory.same_scale);
}

TEST_F(RunSimulationTest, EscapeStopsTheRunAndTheHeaderShowsTheCompletedCount) {
  Start();
  RunWith([](automation::DialogDriver& d) {
    d.Paste(kTrajectoriesField, "1000");
    // Held down from the 40th poll on, as a user holds the key.
    for (int poll = 40; poll < 4000; ++poll) automation::PressEscapeAtPoll(poll);
  });
  const std::int32_t done = state().run.tally.done;
  EXPECT_LT(done, 1000);
  EXPECT_EQ(params().n, done);
  const std::string n = std::to_string(done);
  EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=10;  Z=13;  W=26.9815;  Rho(g/cc)=2.69;  Tilt(deg)=0;  Traj.No.=" + n));
  EXPECT_TRUE(ShowsText({150, 575}, BroadeningLine(ComputeBroadening(state().run.tally, done, state().run.bin_t)),
                        kBlue));
  EXPECT_TRUE(ShowsText({330, 575}, mcphysics::BsCoefficientLine(state().run.tally.bse, done)));
}

TEST_F(RunSimulationTest, TheGasCalculatorIsGreyedAtEveryOpeningOfTheMenu) {
  Start();
  frame_->window().EnableMenuItem(kGasCalculatorCommand, true);
  EXPECT_FALSE(automation::ChooseMenuItem(frame_->window(), kGasCalculatorCommand));
  EXPECT_FALSE(frame_->window().IsMenuItemEnabled(kGasCalculatorCommand));
}

}  // namespace
}  // namespace foilmc::testing
