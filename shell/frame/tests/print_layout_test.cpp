#include "shell/frame/print_layout.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(PrintLayout, WidthIsTheZoomOfFourFifthsOfThePrintableWidth) {
  struct Case {
    int width_mm, height_mm, dpi, zoom;
    platform::Size client;
    platform::Rect destination;
    bool fits;
  };
  const Case kCases[] = {
      // 1889.76 dots wide, 188 in; 297 mm gives a limit of 2806.3, 280 down.
      {200, 297, 300, 100, {640, 480}, {188, 280, 188 + 1889, 280 + 1417}, true},
      {200, 297, 300, 20, {640, 480}, {37, 56, 37 + 377, 56 + 283}, true},
      // Too tall: 1889.76 x 480 / 640 = 1417.3 over a limit of 377.9.
      {200, 40, 300, 100, {640, 480}, {188, 37, 188 + 1889, 37 + 1417}, false},
      // Lowering the zoom scales both sides: still too tall.
      {200, 40, 300, 20, {640, 480}, {37, 7, 37 + 377, 7 + 283}, false},
      {200, 297, 300, 100, {0, 480}, {}, false},
  };
  for (const Case& c : kCases) {
    const platform::PrinterMetrics printer{.width_mm = c.width_mm, .height_mm = c.height_mm,
                                           .dots_per_inch_x = c.dpi, .dots_per_inch_y = c.dpi};
    const PrintLayout layout = ComputePrintLayout(printer, c.zoom, c.client);
    const std::string what = std::to_string(c.width_mm) + "x" + std::to_string(c.height_mm) + " mm, zoom " +
                             std::to_string(c.zoom) + ", client " + std::to_string(c.client.width);
    EXPECT_EQ(layout.fits, c.fits) << what;
    if (c.client.width > 0) {
      EXPECT_EQ(layout.destination, c.destination) << what;
    }
  }
}

}  // namespace
}  // namespace shell
