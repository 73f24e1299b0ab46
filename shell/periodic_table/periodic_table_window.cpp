/*
 * Builds the window around a caller's definition, then fills it with labels and buttons placed by
 * the layout functions. Button ids are the base plus z, and ElementOfCommand reverses that for
 * incoming commands.
 */
#include "shell/periodic_table/periodic_table_window.h"

#include "shell/platform/system_metrics.h"

namespace periodic_table {

std::unique_ptr<platform::Window> CreatePeriodicTableWindow(const PeriodicTableWindowLayout& definition,
                                                            platform::WindowHandler& handler) {
  using platform::GetSystemMetrics;
  using platform::SystemMetric;
  // The table uses columns 1 to 18, so 20 cells leave one free on either side.
  const int width = 20 * definition.cell.width + 2 * GetSystemMetrics(SystemMetric::kCxDlgFrame);
  const int height = definition.client_height + GetSystemMetrics(SystemMetric::kCyCaption) +
                     2 * GetSystemMetrics(SystemMetric::kCyDlgFrame);
  platform::WindowDescription description;
  description.class_name = definition.class_name;
  description.title = definition.title;
  description.style = platform::WindowStyle::kFixedFrame;
  description.frame = {20, 20, 20 + width, 20 + height};
  std::unique_ptr<platform::Window> window = platform::Window::Create(description, handler);

  for (const GroupLabel& label : kGroupLabels)
    window->AddStaticText(label.id, CellRect(label.place, definition.cell, definition.margin), label.text);
  // A shorter symbol list gives fewer buttons instead of reading past its end.
  for (int z = 1; z <= kElementCount && z <= static_cast<int>(definition.symbols.size()); ++z) {
    window->AddButton(kElementButtonBase + z, CellRect(ElementPlace(z), definition.cell, definition.margin),
                      definition.symbols[z - 1], false);
  }
  window->SetDefaultButton(kElementButtonBase + 1);
  return window;
}

// Id 126 gives 26; kCloseButton, 193, would give 93 and so returns 0.
int ElementOfCommand(int id) {
  const int z = id - kElementButtonBase;
  return z >= 1 && z <= kElementCount ? z : 0;
}

}  // namespace periodic_table
