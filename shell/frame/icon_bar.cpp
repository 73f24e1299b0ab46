/*
 * Runs the icon bar as a child window whose buttons are painted from bitmaps named after their
 * state. Create makes the window, OnCreate lays out the buttons from the description, and a click
 * is passed on to the main window as a command. The hint is not a control: ShowHint stores it and
 * invalidates the button beneath it, and OnDrawItem paints it over that button's picture.
 */
#include "shell/frame/icon_bar.h"

#include "shell/platform/surface.h"
#include "shell/platform/system_metrics.h"
#include "shell/resources/bitmap_resources.h"

namespace shell {
namespace {

using platform::GetSystemMetrics;
using platform::SystemMetric;

constexpr int kButtonHeight = 20;

}  // namespace

IconBar::IconBar(const SimulatorDescription& description, platform::Window& main_window)
    : description_(description), main_window_(main_window) {}

int IconBar::Height() {
  // With a caption size of 18, a frame of 4 and a border of 1 this gives 18 + 12 - 1 = 29 rows.
  return GetSystemMetrics(SystemMetric::kCySize) + 3 * GetSystemMetrics(SystemMetric::kCyFrame) -
         GetSystemMetrics(SystemMetric::kCyBorder);
}

bool IconBar::Create() {
  // Set before the window is created, because OnCreate sizes the filler from it; at 0 a filler at
  // x 112 would get a width of -112.
  screen_width_ = GetSystemMetrics(SystemMetric::kCxScreen);
  platform::WindowDescription d;
  d.class_name = "IconBarWindow";
  d.style = platform::WindowStyle::kChild;
  d.frame = {0, 0, screen_width_, Height()};
  window_ = platform::Window::Create(d, *this, &main_window_);
  if (!window_) return false;
  window_->Show(platform::ShowCommand::kNormal);
  return true;
}

void IconBar::Resize(int client_width) {
  if (!window_) return;
  // Only the bar itself changes size. The buttons keep the screen-wide layout from OnCreate, so
  // the filler still reaches the edge when the window grows.
  window_->MoveTo({0, 0, client_width + 2 * GetSystemMetrics(SystemMetric::kCxBorder), Height()});
}

void IconBar::OnCreate(platform::Window& window) {
  const int top = GetSystemMetrics(SystemMetric::kCyBorder);
  for (const IconBarButton& b : description_.buttons) {
    const int width = b.width > 0 ? b.width : screen_width_ - b.x;
    window.AddButton(b.id, {b.x, top, b.x + width, top + kButtonHeight}, "", true);
    // Buttons that need a plot start disabled and wait for EnablePlotButtons.
    window.EnableControl(b.id, b.enabled == ButtonEnabled::kAlways);
  }
}

// Call only after Create has succeeded. Nothing in this class disables the buttons again.
void IconBar::EnablePlotButtons() {
  for (const IconBarButton& b : description_.buttons) {
    if (b.enabled == ButtonEnabled::kWithPlot) window_->EnableControl(b.id, true);
  }
}

void IconBar::ShowHint(const HintStrip& strip) {
  // Compared before hint_ is overwritten, so a mouse move that changes nothing causes no repaint.
  const bool changed = strip.erased != hint_.erased || strip.shown != hint_.shown ||
                       strip.japanese != hint_.japanese;
  hint_ = strip;
  if (const IconBarButton* holder = HintHolder(); changed && holder != nullptr && window_) {
    window_->InvalidateControl(holder->id);
  }
}

void IconBar::OnDrawItem(platform::Window&, const platform::DrawItem& item) {
  const IconBarButton* button = Button(item.id);
  if (button == nullptr) return;
  // Disabled outranks selected. The suffix completes the bitmap name: a pressed "SaveAs" loads
  // "SaveAsDn", and the never-enabled "Gap" loads "GapIn".
  const char* state = item.disabled ? "In" : item.selected ? "Dn" : "Up";
  if (const auto picture = LoadBitmapResource(description_.resource_folder, button->bitmap + state)) {
    item.surface.CopyFrom(*picture, {0, 0, item.surface.Width(), item.surface.Height()}, {0, 0});
  }
  // Drawn after the picture, which would otherwise cover it.
  if (button == HintHolder()) DrawHintStrip(item.surface, button->x, description_.hint_x, hint_);
}

void IconBar::OnCommand(platform::Window& window, int id, int) {
  const IconBarButton* button = Button(id);
  if (button == nullptr || button->command == 0) return;
  // The command may end with the bar destroyed, which is why the window is tested before it is
  // used again.
  main_window_.SendCommand(button->command);
  // The pressed picture is replaced by the normal one at once.
  if (!window.IsDestroyed()) window.InvalidateControl(id);
}

const IconBarButton* IconBar::Button(int id) const {
  for (const IconBarButton& b : description_.buttons) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

const IconBarButton* IconBar::HintHolder() const {
  for (const IconBarButton& b : description_.buttons) {
    // Same width rule as in OnCreate, so a hint column in the filler finds the filler.
    const int width = b.width > 0 ? b.width : screen_width_ - b.x;
    if (description_.hint_x >= b.x && description_.hint_x < b.x + width) return &b;
  }
  return nullptr;
}

}  // namespace shell
