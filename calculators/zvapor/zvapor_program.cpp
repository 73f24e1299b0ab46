/*
 * Runs a gas calculator from a periodic table window with two rows of number keys, one for atom
 * counts and one for concentrations. OnCommand tells the rows apart by id range and passes the
 * calculator's Reaction to Show, which reports refusals and repaints the boxes when their texts
 * were refreshed or cleared. OnPaint draws the same three texts whenever the window asks for it,
 * so the calculator is the one place that holds them. Start must come before any command, as Show
 * dereferences the window_ it creates.
 */
#include "calculators/zvapor/zvapor_program.h"

#include <array>
#include <string_view>

#include "calculators/core/element_table.h"
#include "shell/periodic_table/periodic_table_window.h"
#include "shell/platform/application.h"
#include "shell/platform/message_box.h"

namespace zvapor {
namespace {

using calculators::Reaction;

constexpr std::string_view kAboutText =
    "*** Average Atomic Number and Density Calculator ***\n"
    "\n"
    "Press a button with Atomic Symbol and Number by mouse.\n"
    "(For gas density, unit is g/l.)\n"
    " e.g. :\n"
    "   Ar for Argon Gas\n"
    "   N+2+Set(N) for N2 Gas\n"
    "   N+2+Set(N)+8+0+Set(%)+O+2+Set(N)+2+0+Set(%) for Air\n"
    " [Note] Gas density for chemical compound is rough number.\n"
    "\n"
    "Report bugs and suggestions would be appreciated.\n"
    "\n"
    "September, 1996\n"
    "\n"
    "A molecule's density is its molar mass over 22.4 l/mol,\n"
    "at 0 degrees C and 760 Torr; a mixture's is weighted\n"
    "by the concentrations as typed.";

constexpr std::string_view kVersionText =
    "Average Atomic Number\n"
    "              and\n"
    "     Density Calculator\n"
    "\n"
    "        Version 1.10\n"
    "\n"
    "Part of the Monte Carlo simulation suite.";

// Three stacked groups, each beginning one pixel past the end of the one above. With m = 20 and h
// = 24 they end at 263, 309 and 355, and the next ones begin at 264 and 310.
std::vector<calculators::GroupFrame> GroupsOf(const calculators::CalculatorMetrics& k) {
  const int m = k.m, h = k.h;
  return {
      {"Element for Gas", 4, 10, m + 10 * h + 3},
      {"Number of Element", m + 10 * h + 4, m + 10 * h + 10, 2 * m + 11 * h + 5},
      {"Concentration (%)", 2 * m + 11 * h + 6, 2 * m + 11 * h + 12, 3 * m + 12 * h + 7},
  };
}

}  // namespace

// The initialisers rely on the declaration order metrics_, groups_, frame_, since each later
// member reads the earlier ones.
ZvaporProgram::ZvaporProgram()
    : metrics_(calculators::MetricsOf(periodic_table::CellSizeOfScreen())),
      groups_(GroupsOf(metrics_)),
      frame_(metrics_, groups_, 3 * metrics_.m + 13 * metrics_.h) {}

void ZvaporProgram::Start() {
  const calculators::CalculatorMetrics& k = metrics_;
  const int u = k.u, h = k.h, m = k.m;
  const std::array<std::string_view, calculators::kElementCount> symbols = calculators::ElementSymbols();
  window_ = periodic_table::CreatePeriodicTableWindow(
      {"ZVAPOR95", "Average Atomic Number and Density Calculator", {u, h}, m, 3 * m + 15 * h + 3 * u, symbols},
      *this);
  platform::Window& w = *window_;
  calculators::AddNumberKeys(w, k, kFirstAtomKey, 2 * m + 10 * h + 2);
  w.AddButton(kSetAtomsButton, {16 * u, m + 11 * h + 2, 19 * u, 2 * m + 11 * h + 2}, "Set(N)", false);
  // The concentration row lies m + h + 2 below the atom row, and Set(%) is offset from Set(N) by
  // the same amount; moving one row means moving its button and its group frame too.
  calculators::AddNumberKeys(w, k, kFirstPercentKey, 3 * m + 11 * h + 4);
  w.AddButton(kSetPercentButton, {16 * u, 2 * m + 12 * h + 4, 19 * u, 3 * m + 12 * h + 4}, "Set(%)", false);
  calculators::AddBottomRow(w, k, kClearButton, 3 * m + 14 * h + 2 * u);
  const int label_y = 3 * m + 13 * h + u + 3;
  w.AddStaticText(kNLabel, {u, label_y, 2 * u, label_y + u}, "N:");
  w.AddStaticText(kDLabel, {11 * u, label_y, 12 * u, label_y + u}, "D:");
  // Shown last, when all the keys, buttons and labels have been added.
  w.Show(platform::ShowCommand::kNormal);
}

void ZvaporProgram::OnPaint(platform::Window& w) {
  auto dc = w.GetDC();
  frame_.Paint(dc.surface(), {calculator.formula_text, calculator.z_text, calculator.d_text});
}

// Tries element buttons first, then the two digit ranges, then single ids. An id that matches none
// of them is ignored.
void ZvaporProgram::OnCommand(platform::Window& w, int id, int) {
  if (const int z = periodic_table::ElementOfCommand(id); z != 0) return Show(calculator.PressElement(z));
  // The point key's id closes the range, so id 220 gives digit 220 - 218 = 2.
  if (id >= kFirstAtomKey && id < kAtomPointKey) return Show(calculator.PressDigit(id - kFirstAtomKey));
  // The same subtraction on the second row, with its own base: id 241 gives 241 - 233 = 8. Both
  // rows depend on consecutive ids in the enum.
  if (id >= kFirstPercentKey && id < kPercentPointKey)
    return Show(calculator.PressPercentDigit(id - kFirstPercentKey));
  switch (id) {
    case kAtomPointKey: return Show(calculator.PressPoint());
    case kPercentPointKey: return Show(calculator.PressPercentPoint());
    case kSetAtomsButton: return Show(calculator.PressSetAtoms());
    case kSetPercentButton: return Show(calculator.PressSetPercent());
    case kClearButton: return Show(calculator.Clear());
    case periodic_table::kAboutButton: platform::MessageBox(&w, kAboutText, "About"); return;
    case periodic_table::kVersionButton: platform::MessageBox(&w, kVersionText, "Version"); return;
    case periodic_table::kCloseButton: w.Close(); return;
    default: return;
  }
}

// Ends the message loop that main is running once the window is destroyed.
void ZvaporProgram::OnDestroy(platform::Window&) { platform::PostQuitMessage(0); }

// Reports first, then repaints if the texts were refreshed or if the refusal cleared them; after a
// refusal that kept the formula the boxes still match and are left alone.
void ZvaporProgram::Show(Reaction reaction) {
  calculators::ShowWrongProcedure(*window_, reaction);
  if (reaction == Reaction::kRefreshed || reaction == Reaction::kRefusedAndCleared) {
    auto dc = window_->GetDC();
    frame_.Redraw(dc.surface(), {calculator.formula_text, calculator.z_text, calculator.d_text});
  }
}

}  // namespace zvapor
