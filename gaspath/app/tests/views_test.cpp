// The beam profile, N(BSE) and E(BSE) at the aperture plane, drawn from the
// tallies of the last run and captured.
#include <cmath>
#include <string>

#include "gaspath/plots/gas_markers.h"
#include "gaspath/plots/gas_views.h"
#include "gaspath/app/tests/program_fixture.h"
#include "shell/frame/simulator_description.h"
#include "shell/platform/save_file_dialog.h"
#include "shell/platform/surface.h"

namespace vapormc::testing {
namespace {

constexpr platform::Colour kBlue = platform::Rgb(0, 0, 255);
constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);

class ViewsTest : public ProgramTest {
 protected:
  const platform::Surface& Client() { return frame_->window().ClientSurface(); }

  // Column of a profile position in units of (width - 100) / 100.
  static int Column(double units) { return 50 + static_cast<int>(units * (640 - 100) / 100.0); }

  // Pixels of `colour` in the column, between the graph's top and its baseline.
  int Painted(int x, platform::Colour colour) {
    const ViewRows rows = ComputeViewRows(480);
    int n = 0;
    for (int y = rows.y_top + 1; y < rows.y0; ++y) n += Client().GetPixel({x, y}) == colour;
    return n;
  }

  void ShowProfileOf(std::int32_t n, std::int32_t unscattered) {
    RunWith([](automation::DialogDriver& d) { d.Paste(kTrajectoriesField, "10"); });
    GasTally& t = state().run.tally;
    t.profile_coarse = {};
    t.profile_fine = {};
    t.profile_coarse[0] = t.profile_fine[0] = unscattered;
    params().run.n = n;
    Command(kBeamProfileCommand);
  }
};

TEST(ViewRows, LayoutAndBarHeights) {
  const ViewRows rows = ComputeViewRows(480);
  EXPECT_EQ(rows.y_top, 72);
  EXPECT_EQ(rows.y0, 383);
  EXPECT_EQ(rows.h, 311);
  EXPECT_EQ(ProfileBarHeight(0, 311), 0);
  EXPECT_EQ(ProfileBarHeight(1, 311), static_cast<int>(0.215 * std::log(101.0) * 311));
  EXPECT_NEAR(ProfileBarHeight(1, 1000), 990, 3);
}

TEST(GasMarker, DefaultsOn640By480ChooseTwoMillimetres) {
  const double scale_gas = (330 - 72) / 2e8;
  const ScaleLength* length = ChooseScaleLength(GasMarkerTable(), scale_gas, 64);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->label, "2 mm");
  EXPECT_EQ(ChooseScaleLength(GasMarkerTable(), scale_gas, 19), nullptr);
}

TEST_F(ViewsTest, EveryPrimaryUnscatteredFillsOnlyBinZero) {
  Start();
  ShowProfileOf(10, 10);
  EXPECT_TRUE(ShowsText({5, 480 - 20}, "  Unscattered Fraction = 100.00 %   "));
  const ViewRows rows = ComputeViewRows(480);
  const int bar0 = ProfileBarHeight(10 / 10.01, rows.h);
  EXPECT_GE(bar0, static_cast<int>(0.98 * rows.h));
  // Main bin 0 right of the centre, inner bin 0 left of it; nothing elsewhere.
  EXPECT_GE(Painted((Column(50) + Column(51)) / 2, kBlue), bar0 - 2);
  EXPECT_GE(Painted((Column(46) + Column(50)) / 2, kRed), bar0 - 2);
  EXPECT_EQ(Painted((Column(52) + Column(53)) / 2, kBlue), 0);
  EXPECT_EQ(Painted((Column(42) + Column(46)) / 2, kRed), 0);
  EXPECT_TRUE(frame_->offscreen.bitmap) << "captured for Save As, Print and Copy";
}

TEST_F(ViewsTest, NoPrimaryArrivingFillsNoBar) {
  Start();
  ShowProfileOf(10, 0);
  EXPECT_TRUE(ShowsText({5, 480 - 20}, "  Unscattered Fraction = 0.00 %   "));
  for (int units = 10; units < 75; ++units) {
    EXPECT_EQ(Painted(Column(units + 0.5), kBlue), 0) << units;
    EXPECT_EQ(Painted(Column(units + 0.5), kRed), 0) << units;
  }
}

// 25 coarse bins of L_A / 100 span 5000 um on the default 20 mm path; the
// inner profile's ten bins of a tenth of that span one coarse bin, 200 um.
TEST_F(ViewsTest, TheLateralLabelsNameTheTrueSpans) {
  Start();
  RunDefaults();
  Command(kBeamProfileCommand);
  const ViewRows rows = ComputeViewRows(480);
  EXPECT_TRUE(ShowsText({640 - 134, rows.y0 + 5}, "outer 5000 um"));
  EXPECT_TRUE(ShowsText({47, rows.y0 + 5}, "200 um inner"));
  EXPECT_TRUE(ShowsText({640 / 2 - 160, 480 - 62}, "Main and Inner Beam Profile at Specimen Position"));

  // The view is what Save As writes.
  const std::filesystem::path bmp = dir_ / "profile.bmp";
  automation::AnswerNextSaveDialog(bmp.string());
  ASSERT_TRUE(automation::ChooseMenuItem(frame_->window(), shell::kSaveAsCommand));
  EXPECT_GT(std::filesystem::file_size(bmp), 118u);
}

TEST_F(ViewsTest, TheDistributionsCarryTheSpecimenLine) {
  Start();
  RunDefaults();
  Command(kSpatialDistributionCommand);
  EXPECT_TRUE(ShowsText({320 - 155, 480 - 62}, "BSE Spatial Distribution at Aperture Z-position"));
  EXPECT_TRUE(ShowsText({5, 480 - 20}, "  Specimen :  Z=13;  W=26.9815;  Rho=2.69"));
  EXPECT_TRUE(ShowsText({30, 480 - 40 - 32}, "2 mm"));
  Command(kEnergyDistributionCommand);
  EXPECT_TRUE(ShowsText({320 - 145, 480 - 62}, "BSE Energy Distribution at Aperture Z-position"));
  EXPECT_TRUE(ShowsText({5, 480 - 20}, "  Specimen :  Z=13;  W=26.9815;  Rho=2.69"));
  EXPECT_FALSE(ShowsText({30, 480 - 40 - 32}, "2 mm")) << "E(BSE) has no marker";

  state().memory.shown_name = true;
  params().specimen.name.Reset("Gold");
  Command(kSpatialDistributionCommand);
  EXPECT_TRUE(ShowsText({5, 480 - 20}, "  Specimen : Gold"));
  EXPECT_TRUE(frame_->offscreen.bitmap);
}

}  // namespace
}  // namespace vapormc::testing
