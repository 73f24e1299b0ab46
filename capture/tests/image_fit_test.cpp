/*
 * Checks FitImageToWindow, SizeCaption and NeedsMoreThan16Colours on plain values, with no window
 * opened. A fit takes the new client size, the size displayed before, the image size, the minimum
 * width, the window rectangle and the screen. It answers with the size to display, whether the
 * window must be moved and whether the client is held at its minimum width. The rows of the first
 * test cover one side changed, both changed, and cuts at the screen's edges.
 */
#include "capture/image_fit.h"

#include <gtest/gtest.h>

namespace snapimg {
namespace {

using platform::Rect;
using platform::Rgb;
using platform::Size;

constexpr int kMcw = 116;
constexpr Size kScreen = {800, 600};

// A window at (10, 10) with 4 pixels of frame across and 42 down.
Rect WindowAround(Size client) { return {10, 10, 10 + client.width + 4, 10 + client.height + 42}; }

TEST(FitImageToWindow, KeepsTheAspectRatioByTheRules) {
  struct Case {
    const char* what;
    Size client, displayed, image;
    Size expected;
    bool move, at_min;
  };
  // The side that changed by the larger factor leads. From 200x100 to a client of 400x150 the
  // factors are 2 and 1.5, so the width leads and the height becomes 200.
  const Case kCases[] = {
      {"only the width changed", {300, 100}, {200, 100}, {200, 100}, {300, 150}, true, false},
      {"only the height changed", {200, 200}, {200, 100}, {200, 100}, {400, 200}, true, false},
      {"both, the width more", {400, 150}, {200, 100}, {200, 100}, {400, 200}, true, false},
      {"both, the height more", {300, 300}, {200, 100}, {200, 100}, {600, 300}, true, false},
      {"both by the same ratio", {400, 200}, {200, 100}, {20, 10}, {400, 200}, false, false},
      {"nothing changed", {200, 100}, {200, 100}, {50, 25}, {200, 100}, false, false},
      // Bottom edge first: b = 600 - 10 - 42, a after the ratio; then the
      // right edge: a = 800 - 10 - 4, b after the ratio.
      {"cut at the screen's edges", {200, 600}, {200, 100}, {200, 100}, {786, 393}, true, false},
      {"cut at the bottom only", {150, 700}, {100, 100}, {100, 100}, {548, 548}, true, false},
      {"a small image at the minimum width", {kMcw, 10}, {10, 10}, {10, 10}, {10, 10}, false, true},
      {"taller at the minimum width", {kMcw, 40}, {10, 10}, {10, 10}, {40, 40}, false, true},
      {"wide enough at the minimum width", {kMcw, 58}, {100, 50}, {100, 50}, {kMcw, 58}, false, false},
  };
  for (const Case& c : kCases) {
    const Fit fit = FitImageToWindow({c.client, c.displayed, c.image, kMcw, WindowAround(c.client), kScreen});
    EXPECT_EQ(fit.displayed, c.expected) << c.what;
    EXPECT_EQ(fit.move_window, c.move) << c.what;
    EXPECT_EQ(fit.at_min_width, c.at_min) << c.what;
  }
}

TEST(FitImageToWindow, AnEmptySizeChangesNothingAndDividesByNothing) {
  const Size kEmpty[] = {{0, 0}, {0, 80}, {120, 0}};
  for (const Size& client : kEmpty) {
    const Fit fit = FitImageToWindow({client, {120, 80}, {120, 80}, kMcw, WindowAround(client), kScreen});
    EXPECT_EQ(fit.displayed, client);
    EXPECT_FALSE(fit.move_window);
  }
  // Without an image there is no ratio to keep, and both the displayed and the image sides would
  // be zero divisors.
  const Fit no_image = FitImageToWindow({{120, 80}, {0, 0}, {0, 0}, kMcw, WindowAround({120, 80}), kScreen});
  EXPECT_FALSE(no_image.move_window);
}

TEST(SizeCaption, JoinsTheSidesWithAnX) {
  EXPECT_EQ(SizeCaption({120, 80}), "120x80 Bitmap");
  EXPECT_EQ(SizeCaption({10, 10}), "10x10 Bitmap");
}

TEST(ColourTest, OnlyTheStandardLevelsAtTheSampledPixelsMakeA16ColourIcon) {
  platform::Surface picture(32, 32, Rgb(192, 192, 192));
  // Both fills mix channel levels taken from 0, 128, 192 and 255, so neither calls for more than
  // 16 colours.
  picture.Fill({0, 0, 16, 32}, Rgb(128, 0, 255));
  EXPECT_FALSE(NeedsMoreThan16Colours(picture));
  // A pixel between the sampled ones does not count.
  picture.SetPixel({1, 3}, Rgb(100, 100, 100));
  EXPECT_FALSE(NeedsMoreThan16Colours(picture));
  // (8 * 3 + 2 * 2, 8 * 2 + 3) is sampled.
  picture.SetPixel({28, 19}, Rgb(255, 255, 254));
  // 254 is one off a standard level: the match is exact, and one sampled pixel is enough.
  EXPECT_TRUE(NeedsMoreThan16Colours(picture));
}

}  // namespace
}  // namespace snapimg
