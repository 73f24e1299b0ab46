// The Tools menu and its launches built from a simulator's commands: the
// calculators it lists, greys or leaves out.
#include "shell/frame/common_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using Kind = platform::MenuItem::Kind;

// Greying and leaving out differ: a greyed gas calculator keeps its menu item and id 13 but loses
// its launch, while id 0 for both calculators removes the whole submenu and both launches.
TEST(ToolsMenu, CalculatorsListedGreyedOrLeftOut) {
  // The ids are distinct, so an item wired to the wrong command shows up in the id checks.
  constexpr ToolsCommands kBoth{.gas_calculator = 13,
                                .solid_calculator = 14,
                                .xray_information = 15,
                                .image_capture = 16,
                                .bitmap_viewer = 17,
                                .language = 60};
  ToolsCommands greyed_gas = kBoth;
  greyed_gas.gas_calculator_greyed = true;
  ToolsCommands none = kBoth;
  none.gas_calculator = 0;
  none.solid_calculator = 0;
  const struct {
    ToolsCommands commands;
    std::vector<int> calculator_ids;  // empty: no "&Calculator" submenu
    bool gas_greyed;
    std::vector<std::string> launched;
  } kCases[] = {
      {kBoth, {13, 14}, false, {"zvapor_w.exe", "zsolid_w.exe", "elemxray2.exe", "snapimg2.exe", "picview2.exe"}},
      {greyed_gas, {13, 14}, true, {"zsolid_w.exe", "elemxray2.exe", "snapimg2.exe", "picview2.exe"}},
      {none, {}, false, {"elemxray2.exe", "snapimg2.exe", "picview2.exe"}},
  };
  for (const auto& c : kCases) {
    const platform::MenuItem tools = ToolsMenu(c.commands);
    EXPECT_EQ(tools.text, "&Tools");
    // Index of the first item after the optional submenu: 1 when it is there, otherwise 0. The
    // menu then has 6 or 5 items, the fixed five being three tools, a separator and the Windows
    // entry.
    const std::size_t first = c.calculator_ids.empty() ? 0 : 1;
    ASSERT_EQ(tools.items.size(), first + 5);
    if (first == 1) {
      const platform::MenuItem& calculator = tools.items[0];
      EXPECT_EQ(calculator.text, "&Calculator");
      // The size must be settled before items 0 and 1 are read.
      ASSERT_EQ(calculator.items.size(), c.calculator_ids.size());
      EXPECT_EQ(calculator.items[0].text, "&Gas...");
      EXPECT_EQ(calculator.items[0].grayed, c.gas_greyed);
      EXPECT_EQ(calculator.items[1].text, "&Solid...");
      for (std::size_t i = 0; i < c.calculator_ids.size(); ++i)
        EXPECT_EQ(calculator.items[i].id, c.calculator_ids[i]);
    }
    EXPECT_EQ(tools.items[first].text, "&X-ray Information...");
    EXPECT_EQ(tools.items[first].id, 15);
    EXPECT_EQ(tools.items[first + 1].text, "&Image Capture...");
    EXPECT_EQ(tools.items[first + 2].text, "&Bitmap Viewer...");
    EXPECT_EQ(tools.items[first + 3].kind, Kind::kSeparator);
    EXPECT_EQ(tools.items[first + 4].text, "MS &Windows...");
    EXPECT_EQ(tools.items[first + 4].id, 60);

    std::vector<std::string> launched;
    for (const ToolLaunch& t : ToolLaunches(c.commands)) launched.push_back(t.file_name);
    // The order counts as well as the names: calculators first, then the three tools. The Windows
    // entry has an id in the menu but no launch in this list.
    EXPECT_EQ(launched, c.launched);
  }
}

}  // namespace
}  // namespace shell
