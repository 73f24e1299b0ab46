// N(BSE) and E(BSE) of a LAYERMC run: the curves drawn from its tallies.
#include "multilayer/app/bse_views.h"

#include <functional>
#include <vector>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/frame/bse_graphs.h"

namespace layermc::testing {
namespace {

// A tally symmetric about the beam, as tilt 0 gives on average.
BseTally SymmetricTally() {
  // Both sides get the same count from bin 1 up, while the centre bin is filled in pos_bins alone.
  // The division is integral: bin 10 holds 60 / 10 + 10 % 7 = 6 + 3 = 9.
  BseTally t;
  t.pos_bins[0] = 40;
  for (int i = 1; i < kSpatialBins; ++i) t.pos_bins[i] = t.neg_bins[i] = 60 / i + (i % 7);
  for (int a = 0; a < kEnergyBins; ++a) t.energy_bins[a] = a % 5;
  t.bse = t.done = 1000;
  return t;
}

using BseGraphTest = ProgramTest;

// Collects the pixels of exactly the curves' blue, row by row, so text and axes in other colours
// do not count.
std::vector<platform::Point> BluePixels(const platform::Surface& s) {
  std::vector<platform::Point> blue;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.GetPixel({x, y}) == platform::Rgb(0, 0, 255)) blue.push_back({x, y});
  return blue;
}

TEST_F(BseGraphTest, ASymmetricTallyDrawsMirrorImageHalves) {
  Start();
  const BseTally tally = SymmetricTally();
  const shell::SpatialCurve curve = shell::SmoothSpatial(tally.pos_bins, tally.neg_bins);
  EXPECT_EQ(curve.left, curve.right);
  state().run.tally = SymmetricTally();
  ShowBseSpatial(*frame_, state());
  const platform::Surface& s = frame_->window().ClientSurface();
  const std::vector<platform::Point> blue = BluePixels(s);
  ASSERT_FALSE(blue.empty());
  // The mirror axis is x = 400: a blue pixel at 390 needs a partner at 410 in the same row.
  for (const platform::Point p : blue)
    EXPECT_EQ(s.GetPixel({800 - p.x, p.y}), platform::Rgb(0, 0, 255)) << p.x << "," << p.y;
}

TEST_F(BseGraphTest, AnEmptyTallyDrawsNoCurve) {
  Start();
  // No run has filled the tally here, so the coefficient must still print as 0.00%, and each graph
  // must leave an offscreen bitmap even without a curve.
  for (const auto show : {&ShowBseSpatial, &ShowBseEnergy}) {
    show(*frame_, state());
    EXPECT_TRUE(BluePixels(frame_->window().ClientSurface()).empty());
    EXPECT_TRUE(ShowsText({330, 575}, "BS coefficient = 0.00%"));
    EXPECT_TRUE(frame_->offscreen.bitmap.has_value());
  }
}

TEST_F(BseGraphTest, TheGraphsFollowARunFromTheMenu) {
  Start();
  EXPECT_FALSE(automation::ChooseMenuItem(frame_->window(), kSpatialDistributionCommand));
  RunDefaults();
  for (const int id : {kSpatialDistributionCommand, kEnergyDistributionCommand}) {
    EXPECT_TRUE(automation::ChooseMenuItem(frame_->window(), id)) << id;
    // Compares two conditions instead of demanding a curve: blue pixels are expected exactly when
    // the run counted backscattered electrons.
    EXPECT_EQ(BluePixels(frame_->window().ClientSurface()).empty(), state().run.tally.bse == 0) << id;
    EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=199")) << id;
  }
}

}  // namespace
}  // namespace layermc::testing
