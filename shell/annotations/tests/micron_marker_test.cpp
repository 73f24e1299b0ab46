/*
 * Checks which scale bar is chosen for a window width and scale, then reads pixels back from a
 * surface to see what each mode draws. The coefficient line is compared with the same text drawn
 * directly at its expected place.
 */
#include "shell/annotations/micron_marker.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/platform/surface.h"

namespace shell {
namespace {

TEST(MicronMarker, ChoiceIsTheLongestBarThatFitsTheLeftHalf) {
  struct Case {
    double half_width;
    double scale_x;
    const char* label;  // nullptr: no marker
  };
  constexpr Case kCases[] = {
      {320, 1e-6, "1000 microns"},   // 20 + 10 pixels
      {320, 3e-5, "1000 microns"},   // exactly 320
      {320, 3.01e-5, "500 microns"},
      {320, 0.03, "1 micron"},       // 20 + 300
      {320, 30, "0.001 microns"},    // exactly 320 for 10 angstrom
      {320, 30.2, nullptr},          // even 10 angstrom is too long
      {10, 1e-9, nullptr},           // the margin alone is too wide
  };
  for (const Case& c : kCases) {
    const MicronMarker* marker = ChooseMicronMarker(c.half_width, c.scale_x);
    const std::string where = std::to_string(c.half_width) + " / " + std::to_string(c.scale_x);
    if (c.label == nullptr) {
      EXPECT_EQ(marker, nullptr) << where;
    } else {
      // ASSERT is needed here, as the next check dereferences the marker.
      ASSERT_NE(marker, nullptr) << where;
      EXPECT_EQ(marker->label, c.label) << where;
    }
  }
}

// Searches a rectangle whose right and bottom edges are excluded; finding one black pixel is
// enough, so the label check does not depend on the shapes of the letters.
bool AnyBlack(const platform::Surface& s, platform::Rect r) {
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (s.GetPixel({x, y}) == platform::kBlack) return true;
    }
  }
  return false;
}

TEST(MicronMarker, ModesDrawTheBarTheDepthScaleOrNothing) {
  // 640 x 480 client; 0.01 pixel per angstrom: the 2 micron bar, 200 pixels.
  constexpr double kScale = 0.01;
  constexpr int kBase = 440;
  struct Case {
    MarkerMode mode;
    bool bar, depth_scale;
  };
  constexpr Case kCases[] = {
      {MarkerMode::kTrajectoryPlot, true, true},
      {MarkerMode::kSpatialDistribution, true, false},
      {MarkerMode::kEnergyDistribution, false, false},
  };
  for (const Case& c : kCases) {
    platform::Surface s(640, 480);
    // The left half is 320 pixels wide: 5 microns would end at column 520, 2 microns ends at 220.
    DrawMicronMarker(s, c.mode, kScale, kScale, kBase);
    const int mode = static_cast<int>(c.mode);
    EXPECT_EQ(s.GetPixel({20, kBase + 5}) == platform::kBlack, c.bar) << mode;
    // Column 219 is the last one drawn, because the line stops short of its end point.
    EXPECT_EQ(s.GetPixel({219, kBase + 5}) == platform::kBlack, c.bar) << mode;
    EXPECT_NE(s.GetPixel({220, kBase + 5}), platform::kBlack) << mode;  // the end pixel stays
    // The rectangle begins at the label's corner, row 480 - 25 = 455, and so stays clear of the
    // bar in row 445.
    EXPECT_EQ(AnyBlack(s, {30, 455, 200, 475}), c.bar) << mode;         // the label
    // The depth bar runs from row 445 toward row 245, which makes 246 its last black row.
    EXPECT_EQ(s.GetPixel({20, kBase + 5 - 199}) == platform::kBlack, c.depth_scale) << mode;
  }
}

TEST(MicronMarker, CoefficientLineSitsInTheBottomLine) {
  platform::Surface s(640, 480);
  ShowBsCoefficient(s, 47, 199);
  platform::Surface expected(640, 480);
  expected.TextOut({330, 455}, "BS coefficient = 23.62%", platform::kBlack);
  // Comparing the whole surface also shows that nothing else was drawn.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(s.GetPixel({x, y}), expected.GetPixel({x, y})) << x << "," << y;
  }
}

}  // namespace
}  // namespace shell
