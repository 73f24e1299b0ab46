#include "shell/platform/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

constexpr int kBorder = 1;
constexpr int kFrame = 2;
constexpr int kCaption = 18;
// At 20 rows or more, the periodic table chooses its larger cells.
constexpr int kMenuBar = 20;
constexpr int kMinimumWidth = 120;

// The simulators make their icon bar kCySize + 3 kCyFrame - kCyBorder high
// and put its 20-pixel buttons at y = kCyBorder: the bar must cover exactly
// the top 21 rows of the client area, where the plots leave room for it.
constexpr int kIconBarRows = 21;
constexpr int kCaptionButton = kIconBarRows - 3 * kFrame + kBorder;

QSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

}  // namespace

int GetSystemMetrics(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::kCxScreen:
      return PrimaryScreenSize().width();
    case SystemMetric::kCyScreen:
      return PrimaryScreenSize().height();
    case SystemMetric::kCxBorder:
    case SystemMetric::kCyBorder:
      return kBorder;
    case SystemMetric::kCxFrame:
    case SystemMetric::kCyFrame:
    case SystemMetric::kCxDlgFrame:
    case SystemMetric::kCyDlgFrame:
      return kFrame;
    case SystemMetric::kCyCaption:
      return kCaption;
    case SystemMetric::kCyMenu:
      return kMenuBar;
    case SystemMetric::kCySize:
      return kCaptionButton;
    case SystemMetric::kCxMin:
      return kMinimumWidth;
    // Caption and frame only: a window this high has no client area.
    case SystemMetric::kCyMin:
      return kCaption + 2 * kFrame;
  }
  return 0;
}

}  // namespace platform
