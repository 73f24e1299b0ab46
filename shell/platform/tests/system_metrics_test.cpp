// Screen metrics: the screen's size and the frame sizes the programs' window
// layouts are built from.
#include "shell/platform/system_metrics.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

TEST(SystemMetricsTest, ScreenSizeIsThePrimaryScreens) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(GetSystemMetrics(SystemMetric::kCxScreen), screen.width());
  EXPECT_EQ(GetSystemMetrics(SystemMetric::kCyScreen), screen.height());
  EXPECT_GT(screen.width(), 0);
}

TEST(SystemMetricsTest, TheIconBarCoversTheTop21RowsWithItsButtonsBelowTheBorder) {
  const int border = GetSystemMetrics(SystemMetric::kCyBorder);
  const int bar_height = GetSystemMetrics(SystemMetric::kCySize) +
                         3 * GetSystemMetrics(SystemMetric::kCyFrame) - border;
  EXPECT_EQ(bar_height, 21);
  // The 20-pixel buttons at y = border end at the bar's last row.
  EXPECT_EQ(border + 20, bar_height);
}

}  // namespace
}  // namespace platform
