#include "capture/rubber_band.h"

#include <gtest/gtest.h>

#include <map>

namespace snapimg {
namespace {

using platform::Point;

// How often each pixel is inverted by the dashes (ends excluded).
std::map<std::pair<int, int>, int> Inversions(const std::vector<Segment>& dashes) {
  std::map<std::pair<int, int>, int> count;
  for (const Segment& s : dashes) {
    const int dx = (s.to.x > s.from.x) - (s.to.x < s.from.x);
    const int dy = (s.to.y > s.from.y) - (s.to.y < s.from.y);
    for (Point p = s.from; p != s.to; p = {p.x + dx, p.y + dy}) ++count[{p.x, p.y}];
  }
  return count;
}

TEST(RubberBand, DashesOfThreeStartingWithAnInvertingOne) {
  // 7 across: dashes [0,3) on, [3,6) off, then the rest [6,7) on.
  // 4 down: [0,3) on, then the rest [3,4) off.
  const std::vector<Segment> dashes = RubberBandDashes({0, 0}, {7, 4});
  const std::map<std::pair<int, int>, int> inverted = Inversions(dashes);
  for (int y : {0, 4}) {
    for (int x : {1, 2, 6}) EXPECT_EQ(inverted.count({x, y}), 1u) << x << "," << y;
    for (int x : {3, 4, 5}) EXPECT_EQ(inverted.count({x, y}), 0u) << x << "," << y;
  }
  for (int x : {0, 7}) {
    for (int y : {1, 2}) EXPECT_EQ(inverted.count({x, y}), 1u) << x << "," << y;
    EXPECT_EQ(inverted.count({x, 3}), 0u) << x;
  }
  EXPECT_EQ(inverted.count({7, 4}), 0u);  // the far corner is never drawn
  // The press corner is inverted by both edges through it: it stays.
  EXPECT_EQ(inverted.at({0, 0}), 2);
}

TEST(RubberBand, ADragUpAndLeftStartsAtThePressPoint) {
  // -7 across: [7,4) on, [4,1) off, then [1,0) on.
  const std::map<std::pair<int, int>, int> inverted = Inversions(RubberBandDashes({7, 4}, {0, 0}));
  for (int x : {7, 6, 5, 1}) EXPECT_EQ(inverted.count({x, 0}), 1u) << x;
  for (int x : {4, 3, 2, 0}) EXPECT_EQ(inverted.count({x, 0}), 0u) << x;
  EXPECT_TRUE(RubberBandDashes({5, 5}, {5, 5}).empty());
}

}  // namespace
}  // namespace snapimg
