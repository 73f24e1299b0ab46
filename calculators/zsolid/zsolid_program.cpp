/*
 * Turns clicks on a periodic table window into calls on a solid calculator and paints that
 * calculator's three result texts. OnCommand maps a control id to one calculator call and hands
 * the resulting Reaction to Show, which reports a refusal and redraws the boxes when the reaction
 * says their texts were refreshed or cleared. Mode radios go through SelectMode instead, which
 * keeps calculator and buttons in step. Start has to run before commands are handled, because it
 * creates the window_ that Show and SelectMode dereference.
 */
#include "calculators/zsolid/zsolid_program.h"

#include <array>
#include <string_view>

#include "calculators/core/element_table.h"
#include "shell/periodic_table/periodic_table_window.h"
#include "shell/platform/application.h"
#include "shell/platform/message_box.h"

namespace zsolid {
namespace {

using calculators::Reaction;

constexpr std::string_view kAboutText =
    "*** Average Atomic Number and Weight Calculator ***\n"
    "\n"
    "Press a button with Atomic Symbol and Number by mouse.\n"
    " e.g. :\n"
    "   B + N for BN (No. of Element)\n"
    "   Al + 2 + Set + O + 3 + Set for Al2O3 (No. of Element)\n"
    "   B + 50 + Set + N + 50 + Set for BN (Atomic %)\n"
    "   B + 43.562 + Set + N + 56.438 + Set for BN (Weight %)\n"
    "\n"
    "Report bugs and suggestions would be appreciated.\n"
    "\n"
    "September, 1996\n"
    "\n"
    "The means are weighted by atom fractions in every mode;\n"
    "weight percentages are turned into atoms with the\n"
    "atomic weights of the built-in table.";

constexpr std::string_view kVersionText =
    "Average Atomic Number\n"
    "              and\n"
    "     Weight Calculator\n"
    "\n"
    "        Version 1.10\n"
    "\n"
    "Part of the Monte Carlo simulation suite.";

// The second group begins one pixel past the end of the first, so the two must be changed
// together. With m = 20 and h = 24 the first ends at 263 and the second runs from 264 to 336.
std::vector<calculators::GroupFrame> GroupsOf(const calculators::CalculatorMetrics& k) {
  return {
      {"Element for Solid", 4, 10, k.m + 10 * k.h + 3},
      {"Quantity", k.m + 10 * k.h + 4, k.m + 10 * k.h + 10, 2 * k.m + 12 * k.h + 8},
  };
}

}  // namespace

// Members are initialised in the order the class declares them: groups_ reads metrics_, and frame_
// reads both, so that declaration order must be kept.
ZsolidProgram::ZsolidProgram()
    : metrics_(calculators::MetricsOf(periodic_table::CellSizeOfScreen())),
      groups_(GroupsOf(metrics_)),
      frame_(metrics_, groups_, 2 * metrics_.m + 13 * metrics_.h) {}

void ZsolidProgram::Start() {
  const calculators::CalculatorMetrics& k = metrics_;
  const int u = k.u, h = k.h, m = k.m;
  const std::array<std::string_view, calculators::kElementCount> symbols = calculators::ElementSymbols();
  window_ = periodic_table::CreatePeriodicTableWindow(
      {"ZSOLID95", "Average Atomic Number and Weight Calculator", {u, h}, m, 2 * m + 15 * h + 3 * u, symbols},
      *this);
  platform::Window& w = *window_;
  calculators::AddNumberKeys(w, k, kFirstNumberKey, 2 * m + 10 * h + 2);
  w.AddButton(kSetButton, {16 * u, m + 11 * h + 2, 19 * u, 2 * m + 11 * h + 2}, "Set", false);
  const int radio_y = 2 * m + 11 * h + 5;
  w.AddRadioButton(kNumberOfElementRadio, {u, radio_y, 8 * u + k.half_w, radio_y + h}, "Number of Element");
  w.AddRadioButton(kAtomicPercentRadio, {9 * u + k.half_w, radio_y, 13 * u + 2 * k.half_w, radio_y + h},
                   "Atomic %");
  w.AddRadioButton(kWeightPercentRadio, {15 * u - k.half_w, radio_y, 19 * u, radio_y + h}, "Weight %");
  calculators::AddBottomRow(w, k, kClearButton, 2 * m + 14 * h + 2 * u);
  const int label_y = 2 * m + 13 * h + u + 3;
  w.AddStaticText(kNLabel, {u, label_y, 2 * u, label_y + u}, "N:");
  w.AddStaticText(kWLabel, {11 * u, label_y, 12 * u, label_y + u}, "W:");
  // Needs window_ set and the three radio buttons added, since it checks one of them; running it
  // before Show lets the window appear with its mode already marked.
  SelectMode(calculators::kNumberOfElement);
  w.Show(platform::ShowCommand::kNormal);
}

void ZsolidProgram::OnPaint(platform::Window& w) {
  auto dc = w.GetDC();
  frame_.Paint(dc.surface(), {calculator.formula_text, calculator.z_text, calculator.a_text});
}

void ZsolidProgram::OnCommand(platform::Window& w, int id, int) {
  // Zero means that the id is not an element button, so the command falls through to the keys
  // below.
  if (const int z = periodic_table::ElementOfCommand(id); z != 0) return Show(calculator.PressElement(z));
  // Digit ids are consecutive and the point key ends the range: id 223 gives 223 - 218 = 5.
  if (id >= kFirstNumberKey && id < kPointKey) return Show(calculator.PressDigit(id - kFirstNumberKey));
  switch (id) {
    case kPointKey: return Show(calculator.PressPoint());
    case kSetButton: return Show(calculator.PressSet());
    case kClearButton: return Show(calculator.Clear());
    case kNumberOfElementRadio:
    case kAtomicPercentRadio:
    // The radio ids must stay consecutive and in mode order: 231 - 230 selects mode 1.
    case kWeightPercentRadio: return SelectMode(id - kNumberOfElementRadio);
    case periodic_table::kAboutButton: platform::MessageBox(&w, kAboutText, "About"); return;
    case periodic_table::kVersionButton: platform::MessageBox(&w, kVersionText, "Version"); return;
    case periodic_table::kCloseButton: w.Close(); return;
    default: return;
  }
}

void ZsolidProgram::OnDestroy(platform::Window&) { platform::PostQuitMessage(0); }

// Sets the calculator first, then writes the state of all three radios, so that choosing one also
// unchecks the other two.
void ZsolidProgram::SelectMode(int mode) {
  calculator.SelectMode(mode);
  for (int i = 0; i < 3; ++i) window_->CheckButton(kNumberOfElementRadio + i, i == mode);
}

// A refusal that also cleared the calculator both reports and redraws; a reaction outside the two
// tested here leaves the painted boxes as they are.
void ZsolidProgram::Show(Reaction reaction) {
  calculators::ShowWrongProcedure(*window_, reaction);
  if (reaction == Reaction::kRefreshed || reaction == Reaction::kRefusedAndCleared) {
    auto dc = window_->GetDC();
    frame_.Redraw(dc.surface(), {calculator.formula_text, calculator.z_text, calculator.a_text});
  }
}

}  // namespace zsolid
