// The phi(rho z) and f(chi) curves: box layout, which boxes get curves, a
// line without a line energy, and an unusable take-off angle.
#include "depthdist/plots/line_colours.h"
#include "depthdist/plots/phi_chi_graphs.h"
#include "depthdist/app/tests/depthmc_fixture.h"
#include "depthdist/engine/depth_curves.h"
#include "shell/platform/save_file_dialog.h"

namespace depthmc::testing {
namespace {

using platform::kBlue;
using platform::kGreen;
using platform::kRed;

constexpr platform::Colour kGrey = platform::Rgb(100, 100, 100);

class PhiChiGraphsTest : public DepthMcTest {
 protected:
  // Pixels of `colour` inside box c and on its bottom edge, where a curve
  // absorbed to nothing lies.
  int InBox(int c, platform::Colour colour) {
    const GraphGeometry g = ComputeGraphGeometry(680, 500);
    const int x = g.left + c * g.pitch;
    return CountPixels({x + 1, g.top + 1, x + g.box_width, g.bottom + 2}, colour);
  }
  void Curves() { ASSERT_TRUE(automation::ChooseMenuItem(window(), kPhiChiCommand)); }
};

TEST_F(PhiChiGraphsTest, TheBoxesFollowTheWindowSize) {
  const GraphGeometry g = ComputeGraphGeometry(680, 500);
  EXPECT_EQ(g.left, 20);
  EXPECT_EQ(g.box_width, 200);
  EXPECT_EQ(g.bin_width, 4);
  EXPECT_EQ(g.top, 100);
  EXPECT_EQ(g.row_height, 100);
  EXPECT_EQ(g.bottom, 400);
  EXPECT_EQ(g.pitch, 220);
}

TEST_F(PhiChiGraphsTest, ALightElementHasCurvesInTheKBoxAlone) {
  Start(680, 500);
  Select(6);
  RunDefaults();
  Curves();
  EXPECT_GT(InBox(0, kBlue), 0);
  EXPECT_GT(InBox(0, kGrey), 0);
  for (const int c : {1, 2}) {
    EXPECT_EQ(InBox(c, kGreen), 0);
    EXPECT_EQ(InBox(c, kGrey), 0);
  }
  EXPECT_TRUE(ShowsText({20, 428}, RangeText(state().last.run.constants.step_um)));
  EXPECT_TRUE(ShowsText({20, 448}, "Take-off Angle = 30 (deg)"));
  EXPECT_TRUE(ShowsText({10, 30}, state().last.header));
}

TEST_F(PhiChiGraphsTest, AHeavyElementHasCurvesInAllThreeBoxes) {
  Start(680, 500);
  Select(41);
  RunWith([](automation::DialogDriver& d) { d.Paste(kEoField, "25"); });
  Curves();
  EXPECT_GT(InBox(0, kBlue), 0);
  EXPECT_GT(InBox(1, kGreen), 0);
  EXPECT_GT(InBox(2, kRed), 0);
  for (const int c : {0, 1, 2}) EXPECT_GT(InBox(c, kGrey), 0) << c;
}

// A line energy of 0 means an unknown absorption: phi(rho z) is drawn, f(chi)
// is not.
TEST_F(PhiChiGraphsTest, ALineWithoutLineEnergyDrawsNoFChi) {
  SetRecord("ma_data", 41, "0");
  Start(680, 500);
  Select(41);
  RunWith([](automation::DialogDriver& d) { d.Paste(kEoField, "25"); });
  Curves();
  EXPECT_GT(InBox(2, kRed), 0);
  EXPECT_EQ(InBox(2, kGrey), 0);
  EXPECT_GT(InBox(1, kGrey), 0);
}

// A take-off angle of 0 typed and kept by a system-menu close is not the
// angle of the run the curves show: they keep the run's 30 degrees.
TEST_F(PhiChiGraphsTest, ATakeoffAngleKeptWithoutARunDoesNotReachTheCurves) {
  Start(680, 500);
  RunDefaults();
  automation::OnDialog("PARAMETERS_DLG", [](automation::DialogDriver& d) {
    d.Paste(kTakeoffField, "0");
    d.CloseFromSystemMenu();
  });
  window().SendCommand(kParametersCommand);
  ASSERT_EQ(state().params.takeoff_text, "0");
  Curves();
  EXPECT_GT(InBox(0, kGrey), 0);
  EXPECT_TRUE(ShowsText({20, 448}, "Take-off Angle = 30 (deg)"));
}

TEST_F(PhiChiGraphsTest, TheCurvesCanBeDrawnAgainAndSaved) {
  Start(680, 500);
  RunDefaults();
  Curves();
  const int drawn = InBox(0, kBlue);
  EXPECT_GT(drawn, 0);
  Curves();
  EXPECT_EQ(InBox(0, kBlue), drawn);
  const std::filesystem::path bmp = dir_ / "curves.bmp";
  platform::automation::AnswerNextSaveDialog(bmp.string());
  EXPECT_TRUE(automation::ChooseMenuItem(window(), shell::kSaveAsCommand));
  EXPECT_TRUE(std::filesystem::exists(bmp));
}

}  // namespace
}  // namespace depthmc::testing
