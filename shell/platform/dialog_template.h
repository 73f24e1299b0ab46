// Dialog templates as data: the caption, the size in dialog units and the
// controls with their ids, kinds, texts and styles. The same template drives
// the real dialog and names it for the automation interface.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
  kStatic,         // text, left-aligned unless kCentred
  kEdit,           // one-line text field
  kButton,         // push button
  kDefaultButton,  // push button pressed by Enter
  kRadio,          // radio button checked by the program
  kAutoRadio,      // radio button that checks itself and clears its group
  kGroupBox,       // a frame with a title around other controls
  kComboBox,       // drop-down list with an edit field
  kListBox,
  kHScrollBar,
  kIcon,           // the program's icon, or the system picture its text names:
                   // "computer", "disk" or "folder"
  kFrame,          // an empty rectangle outline
};

// Style flags of a control.
enum ControlStyle : unsigned {
  kNoStyle = 0,
  kCentred = 1u << 0,   // static text centred
  kReadOnly = 1u << 1,  // edit field the user cannot change
  kGroup = 1u << 2,     // first control of a group of radio buttons
  kSorted = 1u << 3,    // combo or list box keeps its strings sorted
  kTabStops = 1u << 4,  // list box expands tabs to its tab stops
  kHScroll = 1u << 5,   // list box with a horizontal scroll bar
  kDisabled = 1u << 6,  // starts disabled
  kNoTabStop = 1u << 7,
};

struct ControlTemplate {
  ControlKind kind = ControlKind::kStatic;
  int id = -1;  // -1 for controls the program never addresses
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  unsigned style = kNoStyle;
};

struct DialogTemplate {
  std::string name;  // the resource name, e.g. "PARAMETERS_DLG"
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::vector<ControlTemplate> controls;
  // The dialog's font, which also sets the dialog unit; empty for the
  // default font. A face that cannot be created leaves the default.
  std::string font_face{};
  int font_points = 0;
};

}  // namespace platform
