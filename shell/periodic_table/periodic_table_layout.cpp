/*
 * Works out where everything in the table stands. The screen metrics choose a cell size, an atomic
 * number or a group label gives a column and row, and CellRect turns that place into pixels. Only
 * CellSizeOfScreen asks the platform; the other functions depend on their arguments alone.
 */
#include "shell/periodic_table/periodic_table_layout.h"

#include "shell/platform/system_metrics.h"

namespace periodic_table {

// The menu bar is tested first, so a low one gives the smallest cells on a tall screen too.
CellSize ChooseCellSize(int menu_bar_height, int screen_height) {
  if (menu_bar_height < 20) return {23, 19};
  if (screen_height >= 500) return {28, 21};
  return {24, 20};
}

CellSize CellSizeOfScreen() {
  return ChooseCellSize(platform::GetSystemMetrics(platform::SystemMetric::kCyMenu),
                        platform::GetSystemMetrics(platform::SystemMetric::kCyScreen));
}

TablePlace ElementPlace(int z) {
  if (z <= 2) return {z == 1 ? 1 : 18, 1};
  if (z >= 57 && z <= 71) return {4 + (z - 57), 8};
  if (z >= 89) return {4 + (z - 89), 9};
  // The first atomic number of each period from the second on.
  struct Period {
    int first;
    int row;
  };
  // Periods 2 and 3 skip groups 3 to 12; periods 6 and 7 start again at
  // group 4 after the lanthanides and actinides.
  constexpr Period kPeriods[] = {{3, 2}, {11, 3}, {19, 4}, {37, 5}, {55, 6}, {87, 7}};
  int row = 2;
  int first = 3;
  // The last period that starts at or before z wins: for z = 26 that is row 4 with first 19, so
  // the offset is 7 and the column 8.
  for (const Period& p : kPeriods) {
    if (z >= p.first) {
      row = p.row;
      first = p.first;
    }
  }
  const int offset = z - first;
  // For z = 13 the offset is 2, which lands in column 13.
  if (row <= 3) return {offset < 2 ? offset + 1 : offset + 11, row};
  if (row <= 5) return {offset + 1, row};
  if (offset < 2) return {offset + 1, row};  // Cs, Ba, Fr, Ra
  return {z - 72 + 4, row};                 // Hf to Rn
}

const std::array<GroupLabel, 22> kGroupLabels = {{
    {196, "1A", {1, 0}},  {197, "2A", {2, 0}},  {198, "3A", {3, 0}},  {199, "4A", {4, 0}},
    {200, "5A", {5, 0}},  {201, "6A", {6, 0}},  {202, "7A", {7, 0}},  {203, " 8", {8, 0}},
    {204, " 8", {9, 0}},  {205, " 8", {10, 0}}, {206, "1B", {11, 0}}, {207, "2B", {12, 0}},
    {208, "3B", {13, 0}}, {209, "4B", {14, 0}}, {210, "5B", {15, 0}}, {211, "6B", {16, 0}},
    {212, "7B", {17, 0}}, {213, " 0", {18, 0}}, {214, " L", {3, 6}},  {215, " L", {3, 8}},
    {216, " A", {3, 7}},  {217, " A", {3, 9}},
}};

// The margin shifts rows only.
platform::Rect CellRect(TablePlace place, CellSize cell, int margin) {
  const int left = place.column * cell.width;
  const int top = margin + place.row * cell.height;
  return {left, top, left + cell.width, top + cell.height};
}

}  // namespace periodic_table
