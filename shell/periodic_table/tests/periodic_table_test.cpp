// The table's places and the window built from them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calculators/core/element_table.h"
#include "shell/periodic_table/periodic_table_window.h"
#include "shell/platform/automation.h"

namespace periodic_table {
namespace {

// With a menu bar of 19 the cell is 23 x 19 at both heights tried; at 20 the height decides, 499
// giving 24 x 20 and 500 already 28 x 21.
TEST(PeriodicTableLayout, CellSizeByScreenClass) {
  struct Case {
    int menu_bar, screen_height;
    CellSize expected;
  };
  constexpr Case kCases[] = {
      {19, 1024, {23, 19}}, {19, 400, {23, 19}}, {20, 500, {28, 21}},
      {20, 499, {24, 20}},  {25, 768, {28, 21}},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ChooseCellSize(c.menu_bar, c.screen_height), c.expected)
        << "menu bar " << c.menu_bar << ", screen height " << c.screen_height;
}

TEST(PeriodicTableLayout, ElementPlaces) {
  struct Case {
    int z;
    TablePlace place;
  };
  // The samples sit where the numbering jumps: 4 to 5 goes from column 2 to 13, and 57 to 71 lie
  // in row 8, so 72 resumes row 6 at column 4.
  constexpr Case kCases[] = {
      {1, {1, 1}},   {2, {18, 1}},  {3, {1, 2}},   {4, {2, 2}},   {5, {13, 2}},  {10, {18, 2}},
      {11, {1, 3}},  {13, {13, 3}}, {18, {18, 3}}, {19, {1, 4}},  {21, {3, 4}},  {26, {8, 4}},
      {36, {18, 4}}, {37, {1, 5}},  {54, {18, 5}}, {55, {1, 6}},  {56, {2, 6}},  {57, {4, 8}},
      {71, {18, 8}}, {72, {4, 6}},  {79, {11, 6}}, {86, {18, 6}}, {87, {1, 7}},  {88, {2, 7}},
      {89, {4, 9}},  {92, {7, 9}},
  };
  for (const Case& c : kCases) EXPECT_EQ(ElementPlace(c.z), c.place) << "Z = " << c.z;

  // No two elements and no element and label share a cell.
  std::array<std::array<int, 19>, 10> used{};
  for (int z = 1; z <= kElementCount; ++z) {
    const TablePlace p = ElementPlace(z);
    // ASSERT, not EXPECT: a place outside the table must end the test before it indexes `used`,
    // whose row 0 and column 0 stay empty because places count from 1.
    ASSERT_TRUE(p.column >= 1 && p.column <= 18 && p.row >= 1 && p.row <= 9) << "Z = " << z;
    // The post-increment yields the count before this element, so a second element in the same
    // cell fails.
    EXPECT_EQ(used[p.row][p.column]++, 0) << "Z = " << z;
  }
  for (const GroupLabel& label : kGroupLabels) EXPECT_EQ(used[label.place.row][label.place.column], 0) << label.id;
  // Left is 3 x 28 = 84 and top 20 + 2 x 21 = 62; one cell further gives 112 and 83.
  EXPECT_EQ(CellRect({3, 2}, {28, 21}, 20), (platform::Rect{84, 62, 112, 83}));
}

TEST(PeriodicTableWindow, HoldsTheLabelsAndTheElementButtons) {
  platform::automation::Start();
  const std::array<std::string_view, kElementCount> symbols = calculators::ElementSymbols();
  platform::WindowHandler handler;
  const PeriodicTableWindowLayout definition{"TEST95", "Table", {28, 21}, 10, 300, symbols};
  std::unique_ptr<platform::Window> window = CreatePeriodicTableWindow(definition, handler);
  EXPECT_EQ(window->ClassName(), "TEST95");
  // An element's button id is 100 + Z, so iron, Z = 26, is 126.
  EXPECT_EQ(window->ControlText(101), "H");
  EXPECT_EQ(window->ControlText(126), "Fe");
  EXPECT_EQ(window->ControlText(192), "U");
  EXPECT_EQ(window->ControlText(196), "1A");
  EXPECT_EQ(window->ControlText(205), " 8");
  EXPECT_EQ(window->ControlText(217), " A");
  EXPECT_EQ(ElementOfCommand(126), 26);
  // The ids just below and just above the element buttons both give 0.
  EXPECT_EQ(ElementOfCommand(100), 0);
  EXPECT_EQ(ElementOfCommand(193), 0);
}

}  // namespace
}  // namespace periodic_table
