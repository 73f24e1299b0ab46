// N(BSE) and E(BSE): the three-bin smoothing and the curves drawn from it.
#include "multilayer/app/bse_views.h"

#include <functional>
#include <vector>

#include "multilayer/app/tests/program_fixture.h"
#include "shell/frame/bse_graphs.h"

namespace layermc::testing {
namespace {

TEST(BseSmoothing, ThreeBinMeans) {
  struct Expect {
    char curve;  // 'R', 'L' or 'S'
    int bin;
    int value;
  };
  const struct {
    const char* what;
    std::function<void(BseTally&)> fill;
    std::vector<Expect> expected;
  } kCases[] = {
      {"one electron in the centre bin", [](BseTally& t) { t.pos_bins[0] = 1; },
       {{'R', 0, 1}, {'L', 0, 1}, {'R', 1, 0}, {'L', 1, 0}}},
      {"the centre bin enters bin -1", [](BseTally& t) { t.pos_bins[0] = 3; },
       {{'R', 1, 1}, {'L', 1, 1}, {'L', 2, 0}}},
      {"bin -1 and -2", [](BseTally& t) { t.neg_bins[1] = t.neg_bins[2] = 3; },
       {{'L', 1, 2}, {'L', 2, 2}, {'L', 3, 1}, {'R', 0, 0}, {'R', 1, 0}}},
      {"the outer bins stay unsmoothed", [](BseTally& t) { t.pos_bins[100] = t.neg_bins[100] = 5; },
       {{'R', 100, 5}, {'L', 100, 5}, {'R', 99, 1}, {'L', 99, 1}}},
      {"energy bin 39 like its neighbours", [](BseTally& t) { t.energy_bins[39] = 6; },
       {{'S', 38, 2}, {'S', 39, 2}, {'S', 40, 0}}},
      {"energy bins 0 and 40 unsmoothed", [](BseTally& t) { t.energy_bins[0] = t.energy_bins[40] = 4; },
       {{'S', 0, 4}, {'S', 1, 1}, {'S', 39, 1}, {'S', 40, 4}}},
  };
  for (const auto& c : kCases) {
    BseTally tally;
    c.fill(tally);
    const shell::SpatialCurve spatial = shell::SmoothSpatial(tally.pos_bins, tally.neg_bins);
    const std::vector<int> energy = shell::SmoothEnergy(tally.energy_bins);
    for (const Expect& e : c.expected) {
      const int got = e.curve == 'R' ? spatial.right[e.bin] : e.curve == 'L' ? spatial.left[e.bin] : energy[e.bin];
      EXPECT_EQ(got, e.value) << c.what << ": " << e.curve << "[" << e.bin << "]";
    }
  }
}

// A tally symmetric about the beam, as tilt 0 gives on average.
BseTally SymmetricTally() {
  BseTally t;
  t.pos_bins[0] = 40;
  for (int i = 1; i < kSpatialBins; ++i) t.pos_bins[i] = t.neg_bins[i] = 60 / i + (i % 7);
  for (int a = 0; a < kEnergyBins; ++a) t.energy_bins[a] = a % 5;
  t.bse = t.done = 1000;
  return t;
}

using BseGraphTest = ProgramTest;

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
  for (const platform::Point p : blue)
    EXPECT_EQ(s.GetPixel({800 - p.x, p.y}), platform::Rgb(0, 0, 255)) << p.x << "," << p.y;
}

TEST_F(BseGraphTest, AnEmptyTallyDrawsNoCurve) {
  Start();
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
    EXPECT_EQ(BluePixels(frame_->window().ClientSurface()).empty(), state().run.tally.bse == 0) << id;
    EXPECT_TRUE(ShowsText({5, 30}, "  Eo(kV)=15;  Tilt(deg)=0;  Traj.No.=199")) << id;
  }
}

}  // namespace
}  // namespace layermc::testing
