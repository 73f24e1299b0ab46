// The periodic-table window itself: a fixed-frame window at (20, 20), the
// group labels and the 92 element buttons ("H" the default button). Each
// program adds its own keys and buttons below the table.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "shell/periodic_table/periodic_table_layout.h"
#include "shell/platform/window.h"

namespace periodic_table {

struct PeriodicTableWindowLayout {
  std::string class_name;
  std::string title;
  CellSize cell;
  int margin = 0;         // the table's rows start at y = margin
  int client_height = 0;  // the window is 20 cells wide
  std::span<const std::string_view> symbols;  // symbols[z - 1] is the button text of z
};

// Creates the window, hidden, with the table in it.
std::unique_ptr<platform::Window> CreatePeriodicTableWindow(const PeriodicTableWindowLayout& definition,
                                                            platform::WindowHandler& handler);

// The atomic number of an element button's id, or 0 for any other id.
int ElementOfCommand(int id);

}  // namespace periodic_table
