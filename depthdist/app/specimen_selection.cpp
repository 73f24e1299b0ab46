/*
 * Lets the user pick an element from a periodic table of buttons and makes it the current
 * specimen. The button's id carries the atomic number, which SelectionHandler recovers and
 * SpecimenSelectionCommand looks up in the x-ray data directory. The specimen and the name that
 * the Parameters dialog compares with are replaced together.
 */
#include "depthdist/app/specimen_selection.h"

#include <string>

#include "calculators/core/element_table.h"
#include "depthdist/app/xray_data_directory.h"
#include "shell/frame/dialog_failure.h"
#include "shell/frame/parameters_loop.h"
#include "shell/periodic_table/periodic_table_layout.h"
#include "shell/platform/dialog.h"

namespace depthmc {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// The table in dialog units: column 1 at x 10 and row 1 at y 22, 15 by 12
// units a cell; the column heads stand in row 0.
constexpr int kColumnPitch = 15;
constexpr int kRowPitch = 12;
// Columns count from 1, so column 18 would start at 10 + 15 * 17 = 265 and end at 280, inside the
// dialog's width of 290.
int CellX(int column) { return 10 + kColumnPitch * (column - 1); }
int CellY(int row) { return 10 + kRowPitch * row; }

// The result code of a system-menu close, which keeps the previous specimen.
constexpr int kClosedCode = 10;

platform::DialogTemplate MakeTemplate() {
  platform::DialogTemplate t;
  t.name = "SPECIMENSELECT_DLG";
  t.caption = "Specimen Selection";
  t.cx = 290;
  t.cy = 140;
  const auto symbols = calculators::ElementSymbols();
  // Atomic numbers start at 1 but the symbols at index 0: element 29 takes symbols[28] and the id
  // kElementButtonBase + 29.
  for (int z = 1; z <= periodic_table::kElementCount; ++z) {
    const periodic_table::TablePlace place = periodic_table::ElementPlace(z);
    t.controls.push_back({z == 1 ? ControlKind::kDefaultButton : ControlKind::kButton, kElementButtonBase + z,
                          std::string(symbols[z - 1]), CellX(place.column), CellY(place.row), kColumnPitch,
                          kRowPitch});
  }
  for (const periodic_table::GroupLabel& label : periodic_table::kGroupLabels) {
    std::string_view text = label.text;
    // A label needs at least one character that isn't a space; otherwise the search returns npos,
    // which is no valid length for remove_prefix.
    text.remove_prefix(text.find_first_not_of(' '));
    t.controls.push_back({ControlKind::kStatic, -1, std::string(text), CellX(label.place.column),
                          CellY(label.place.row), kColumnPitch, kRowPitch - 2});
  }
  return t;
}

// Holds the outcome for the caller to read after the dialog ends; z stays 0 until an element is
// clicked.
class SelectionHandler : public platform::DialogHandler {
 public:
  void OnCommand(platform::Dialog& d, int id, platform::DialogNotification n) override {
    if (n != platform::DialogNotification::kClicked) return;
    // The base id itself is outside the range, since it would give element 0.
    if (id <= kElementButtonBase || id > kElementButtonBase + periodic_table::kElementCount) return;
    z = id - kElementButtonBase;
    d.End(1);
  }
  void OnClose(platform::Dialog& d) override {
    closed = true;
    // The code is positive, so a close isn't mistaken for a dialog that failed to open, which the
    // caller recognises by a negative one.
    d.End(kClosedCode);
  }

  int z = 0;
  bool closed = false;
};

}  // namespace

const platform::DialogTemplate& SpecimenSelectionTemplate() {
  static const platform::DialogTemplate t = MakeTemplate();
  return t;
}

void SpecimenSelectionCommand(shell::SimulatorFrame& frame, DepthMcState& state) {
  const platform::Window& window = frame.window();
  SelectionHandler handler;
  // Set only while the dialog is up, and cleared before the returns below so that no path leaves
  // repainting off.
  frame.repaint_suppressed = true;
  const int code = platform::DialogBox(SpecimenSelectionTemplate(), &window, handler);
  frame.repaint_suppressed = false;
  if (code < 0) {
    shell::ShowDialogFailure(&window);
    return;
  }
  if (handler.closed || handler.z == 0) return;
  const xraydata::SpecimenLookup lookup = xraydata::LookupSpecimenName(XrayDataDirectory(), handler.z);
  // A failed lookup warns but doesn't stop the command: the specimen that came with it is still
  // taken.
  if (lookup.failure) shell::ShowValueWarning(window, xraydata::DepthmcMissingFileMessage(lookup.failure->file));
  // The whole specimen is replaced, so a density typed earlier in the Parameters dialog gives way
  // to the looked-up one.
  state.specimen = lookup.specimen;
  // The fallback to silicon renames the specimen too, so the Parameters
  // dialog's name check follows it.
  state.selection_name = lookup.specimen.name;
}

}  // namespace depthmc
