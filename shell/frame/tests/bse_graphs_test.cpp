// The three-bin smoothing of the BSE graphs.
#include "shell/frame/bse_graphs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace shell {
namespace {

// All bins start at zero, so a case fills only the ones it is about. pos[0] is the centre bin,
// shared by both curves, and neg[i] is bin -i.
struct Bins {
  std::array<std::int64_t, 101> pos{};
  std::array<std::int64_t, 101> neg{};
  std::array<std::int64_t, 41> energy{};
};

TEST(BseSmoothing, ThreeBinMeans) {
  struct Expect {
    char curve;  // 'R', 'L' or 'S'
    int bin;
    int value;
  };
  // An inner bin is the sum of itself and its two neighbours divided by three, rounded down. With
  // neg[1] = neg[2] = 3, left bin 1 is (0 + 3 + 3) / 3 = 2 and left bin 3 is (3 + 0 + 0) / 3 = 1.
  // The first and last bins are copied as they are.
  const struct {
    const char* what;
    std::function<void(Bins&)> fill;
    std::vector<Expect> expected;
  } kCases[] = {
      {"one electron in the centre bin", [](Bins& t) { t.pos[0] = 1; },
       {{'R', 0, 1}, {'L', 0, 1}, {'R', 1, 0}, {'L', 1, 0}}},
      {"the centre bin enters bin -1", [](Bins& t) { t.pos[0] = 3; }, {{'R', 1, 1}, {'L', 1, 1}, {'L', 2, 0}}},
      {"bin -1 and -2", [](Bins& t) { t.neg[1] = t.neg[2] = 3; },
       {{'L', 1, 2}, {'L', 2, 2}, {'L', 3, 1}, {'R', 0, 0}, {'R', 1, 0}}},
      {"the outer bins stay unsmoothed", [](Bins& t) { t.pos[100] = t.neg[100] = 5; },
       {{'R', 100, 5}, {'L', 100, 5}, {'R', 99, 1}, {'L', 99, 1}}},
      {"energy bin 39 like its neighbours", [](Bins& t) { t.energy[39] = 6; },
       {{'S', 38, 2}, {'S', 39, 2}, {'S', 40, 0}}},
      {"energy bins 0 and 40 unsmoothed", [](Bins& t) { t.energy[0] = t.energy[40] = 4; },
       {{'S', 0, 4}, {'S', 1, 1}, {'S', 39, 1}, {'S', 40, 4}}},
  };
  for (const auto& c : kCases) {
    Bins bins;
    c.fill(bins);
    const SpatialCurve spatial = SmoothSpatial(bins.pos, bins.neg);
    const std::vector<int> energy = SmoothEnergy(bins.energy);
    for (const Expect& e : c.expected) {
      // A letter other than R or L reads the energy curve.
      const int got = e.curve == 'R' ? spatial.right[e.bin] : e.curve == 'L' ? spatial.left[e.bin] : energy[e.bin];
      EXPECT_EQ(got, e.value) << c.what << ": " << e.curve << "[" << e.bin << "]";
    }
  }
}

}  // namespace
}  // namespace shell
