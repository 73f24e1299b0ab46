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

}  // namespace
}  // namespace platform
