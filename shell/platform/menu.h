// Menus from templates: a menu bar of popups with items, submenus and
// separators; items are enabled, greyed and checked by command id.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
  enum class Kind { kCommand, kPopup, kSeparator };
  Kind kind = Kind::kCommand;
  std::string text;  // "&" marks the mnemonic
  int id = 0;        // command id of a kCommand item
  bool grayed = false;
  bool checked = false;
  bool right_aligned = false;   // a popup placed at the right end of the bar (Help)
  std::vector<MenuItem> items;  // of a kPopup

  static MenuItem Command(std::string text, int id, bool grayed = false) {
    return {Kind::kCommand, std::move(text), id, grayed, false, false, {}};
  }
  static MenuItem Popup(std::string text, std::vector<MenuItem> items, bool right_aligned = false) {
    return {Kind::kPopup, std::move(text), 0, false, false, right_aligned, std::move(items)};
  }
  static MenuItem Separator() { return {Kind::kSeparator, {}, 0, false, false, false, {}}; }
};

struct MenuTemplate {
  std::string name;  // the resource name, e.g. "IMENU_1"
  std::vector<MenuItem> popups;
};

}  // namespace platform
