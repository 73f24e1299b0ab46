// What drawing changed on a surface, which is all a window repaints.
#include <gtest/gtest.h>

#include "shell/platform/surface.h"

namespace platform {
namespace {

bool Empty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

TEST(SurfaceDamage, CoversWhatWasDrawnSinceTheLastCall) {
  Surface surface(100, 80);
  EXPECT_EQ(surface.TakeDamage(), (Rect{0, 0, 100, 80})) << "a new surface shows whole";
  EXPECT_TRUE(Empty(surface.TakeDamage()));

  surface.Line({10, 20}, {30, 5}, kBlack);
  surface.SetPixel({50, 60}, kBlack);
  EXPECT_EQ(surface.TakeDamage(), (Rect{10, 5, 51, 61}));

  // Clipped to the surface; drawing wholly outside changes nothing.
  surface.Fill({-10, 70, 20, 200}, kBlack);
  EXPECT_EQ(surface.TakeDamage(), (Rect{0, 70, 20, 80}));
  surface.Line({-50, -5}, {-10, -40}, kBlack);
  surface.SetPixel({100, 0}, kBlack);
  EXPECT_TRUE(Empty(surface.TakeDamage()));

  surface.Resize(120, 90);
  EXPECT_EQ(surface.TakeDamage(), (Rect{0, 0, 120, 90}));
}

TEST(SurfaceDamage, ATextCoversItsBox) {
  Surface surface(200, 60);
  surface.TakeDamage();
  surface.TextOut({20, 10}, "Trajectory (42%)", kBlack);
  const Rect damage = surface.TakeDamage();
  ASSERT_FALSE(Empty(damage));
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.GetPixel({x, y}) != kWhite) {
        ASSERT_TRUE(x >= damage.left && x < damage.right && y >= damage.top && y < damage.bottom) << x << "," << y;
      }
  // The same text again in other colours, from the kept ink, erases it.
  surface.TextOut({20, 10}, "Trajectory (42%)", kWhite);
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) ASSERT_EQ(surface.GetPixel({x, y}), kWhite) << x << "," << y;
}

// A run redraws its progress text after every trajectory: drawn again
// where nothing has touched it, the text changes nothing and repaints
// nothing; drawn again over whatever crossed it, it shows whole again.
TEST(SurfaceDamage, TextDrawnAgainChangesOnlyWhatWasDrawnOver) {
  constexpr Point kAt{20, 10};
  constexpr char kText[] = "Trajectory (42%)";
  constexpr Colour kRed = Rgb(255, 0, 0);
  struct Case {
    const char* name;
    void (*between)(Surface&);
    bool repainted;
  };
  const Case cases[] = {
      {"nothing between", [](Surface&) {}, false},
      {"a line elsewhere", [](Surface& s) { s.Line({0, 50}, {150, 55}, kRed); }, false},
      {"a text elsewhere", [](Surface& s) { s.TextOut({20, 40}, "other", kRed); }, true},
      {"a line across it", [](Surface& s) { s.Line({0, 12}, {199, 20}, kRed); }, true},
      {"a batch with a segment across it",
       [](Surface& s) {
         const ColouredLine lines[] = {{{1, 1}, {2, 2}, kRed}, {{30, 0}, {30, 59}, kRed}};
         s.Lines(lines);
       },
       true},
      {"a pixel inside it", [](Surface& s) { s.SetPixel({25, 15}, kRed); }, true},
      {"the whole surface's bits", [](Surface& s) { s.Bits(); }, true},
  };
  for (const Case& c : cases) {
    Surface surface(200, 60);
    surface.TakeDamage();
    surface.TextOut(kAt, kText, kRed);
    const Surface once = surface;
    const Rect box = surface.TakeDamage();
    c.between(surface);
    const Surface between = surface;
    surface.TakeDamage();
    surface.TextOut(kAt, kText, kRed);
    const Rect damage = surface.TakeDamage();
    EXPECT_EQ(!Empty(damage), c.repainted) << c.name;
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x) {
        const bool in_box = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        const Colour expected = in_box ? once.GetPixel({x, y}) : between.GetPixel({x, y});
        ASSERT_EQ(surface.GetPixel({x, y}), expected) << c.name << " at " << x << "," << y;
      }
  }

  // In another colour it is drawn again.
  Surface surface(200, 60);
  surface.TextOut(kAt, kText, kRed);
  surface.TakeDamage();
  surface.TextOut(kAt, kText, kWhite);
  EXPECT_FALSE(Empty(surface.TakeDamage()));
  EXPECT_EQ(surface.GetPixel({kAt.x + 2, kAt.y + 5}), kWhite);
}

}  // namespace
}  // namespace platform
