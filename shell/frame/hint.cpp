#include "shell/frame/hint.h"

#include <algorithm>

#include "shell/platform/font.h"
#include "shell/platform/surface.h"
#include "shell/platform/system_metrics.h"

namespace shell {
namespace {

constexpr int kButtonHeight = 20;
// The rows of the bar's bevelled bottom border at the foot of each picture.
constexpr int kBottomBorderRows = 2;

bool Enabled(const IconBarButton& button, bool plot_exists) {
  return button.enabled == ButtonEnabled::kAlways ||
         (button.enabled == ButtonEnabled::kWithPlot && plot_exists);
}

}  // namespace

const IconBarButton* HintButtonAt(const SimulatorDescription& description, platform::Point cursor,
                                  bool plot_exists) {
  const int border = platform::GetSystemMetrics(platform::SystemMetric::kCyBorder);
  if (cursor.y <= border || cursor.y > border + kButtonHeight) return nullptr;
  for (const IconBarButton& button : description.buttons) {
    if (button.hint.empty() || button.width <= 0) continue;
    if (cursor.x >= button.x && cursor.x < button.x + button.width) {
      return Enabled(button, plot_exists) ? &button : nullptr;
    }
  }
  return nullptr;
}

void DrawHintStrip(platform::Surface& surface, int surface_x, int hint_x, const HintStrip& strip) {
  // A system without a Japanese font draws the Japanese hint in the default one.
  const std::optional<platform::Font> japanese =
      strip.japanese ? platform::Font::Create("ＭＳゴシック", 12) : std::nullopt;
  const platform::Font& font = japanese ? *japanese : platform::Font::Default();
  const platform::Point at{hint_x - surface_x, strip.japanese ? 5 : 4};
  // A text's cell is taller than the space above the border: the border is
  // put back over whatever of the cell reaches it.
  const int border_top = std::max(0, surface.Height() - kBottomBorderRows);
  platform::Surface border(surface.Width(), surface.Height() - border_top);
  border.CopyFrom(surface, {0, border_top, surface.Width(), surface.Height()}, {0, 0});
  if (!strip.erased.empty()) surface.TextOut(at, strip.erased, platform::kWhite, platform::kWhite, font);
  if (!strip.shown.empty()) surface.TextOut(at, strip.shown, platform::kBlack, platform::kWhite, font);
  surface.CopyFrom(border, {0, 0, border.Width(), border.Height()}, {0, border_top});
}

}  // namespace shell
