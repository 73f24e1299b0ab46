// The periodic-table window of ZSOLID, ZVAPOR and ELEMXRAY: cell size by
// screen class, the places of the 92 element buttons and of the 22 group
// labels. Column c and row r of the table stand at x = c * cell width and
// y = margin + r * cell height.
#pragma once

#include <array>
#include <string_view>

#include "shell/platform/geometry.h"

namespace periodic_table {

inline constexpr int kElementCount = 92;
// The button of the element with atomic number Z sends 100 + Z.
inline constexpr int kElementButtonBase = 100;
inline constexpr int kCloseButton = 193;
inline constexpr int kAboutButton = 194;
inline constexpr int kVersionButton = 195;
inline constexpr int kFirstGroupLabel = 196;

struct CellSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const CellSize&, const CellSize&) = default;
};

// 23 x 19 under a menu bar lower than 20 pixels; otherwise 28 x 21 on a
// screen 500 pixels high or more, else 24 x 20.
CellSize ChooseCellSize(int menu_bar_height, int screen_height);
// The same from the platform's screen metrics.
CellSize CellSizeOfScreen();

struct TablePlace {
  int column = 0;
  int row = 0;
  friend bool operator==(const TablePlace&, const TablePlace&) = default;
};

// Period p is row p and group g column g; lanthanum to lutetium fill row 8
// from column 4, actinium to uranium row 9 from column 4. z in 1..92.
TablePlace ElementPlace(int z);

struct GroupLabel {
  int id;
  std::string_view text;
  TablePlace place;
};
// "1A" to "7A", " 8" three times, "1B" to "7B" and " 0" along row 0, then
// " L" at rows 6 and 8 and " A" at rows 7 and 9 of column 3.
extern const std::array<GroupLabel, 22> kGroupLabels;

// The cell of `place`, one cell in size.
platform::Rect CellRect(TablePlace place, CellSize cell, int margin);

}  // namespace periodic_table
