/*
 * Connects the periodic table window to the X-ray lookup. Start creates the window with this
 * object as its handler; button clicks then come in through OnCommand and key presses through
 * OnKeyDown, where the key entry gathers them into a symbol. Both ways lead to ShowInformation,
 * which shows one message box with the text or the error. Start has to run before window() is
 * called, because window_ is null until then.
 */
#include "xraytable/elemxray_program.h"

#include <string>

#include "shell/records/data_file_path.h"
#include "shell/periodic_table/periodic_table_window.h"
#include "shell/platform/application.h"
#include "shell/platform/message_box.h"

namespace elemxray {
namespace {

using periodic_table::kAboutButton;
using periodic_table::kCloseButton;
using periodic_table::kVersionButton;

constexpr int kMargin = 10;

constexpr std::string_view kAboutText =
    "    *** Periodic Table for X-ray Information ***\n"
    "\n"
    "Press a button with Atomic Symbol by mouse, or\n"
    "input an Atomic Symbol (*) (+Enter) by keyboard.\n"
    "  (*) : Use Small Letter, e.g. fe for Iron.\n"
    "\n"
    "Report bugs and suggestions would be appreciated.\n"
    "\n"
    "August, 1996\n"
    "\n"
    "Line and edge energies are read from the data files\n"
    "an_data to mab_data installed with the program;\n"
    "edit them to use values of your own.";

constexpr std::string_view kVersionText =
    "  Periodic Table\n"
    "          for\n"
    "X-ray Information\n"
    "\n"
    "    Version 1.10\n"
    "\n"
    "Part of the Monte Carlo simulation suite.";

std::filesystem::path BesideTheProgram(std::string_view name) { return mcshell::DataFilePath(name); }

}  // namespace

// An empty locate falls back to BesideTheProgram. key_entry_ keeps a span over symbols_, so
// symbols_ must stay declared before it in the class: members are initialised in that order.
ElemxrayProgram::ElemxrayProgram(xraytable::DataFileLocator locate)
    : locate_(locate ? std::move(locate) : BesideTheProgram),
      symbols_(calculators::ElementSymbols()),
      key_entry_(symbols_) {}

void ElemxrayProgram::Start() {
  const periodic_table::CellSize cell = periodic_table::CellSizeOfScreen();
  const int cw = cell.width, ch = cell.height, m = kMargin;
  window_ = periodic_table::CreatePeriodicTableWindow(
      {"ELEMXRAY95", "Periodic Table for X-ray Information", cell, m, 13 * ch + m, symbols_}, *this);
  // The three buttons share a row eleven cell heights down and are sized from the cell. With a
  // cell 30 wide and 20 high, y is 230 and width 80, so About gets {30, 230, 110, 260}.
  const int y = m + 11 * ch;
  const int width = 2 * cw + ch;
  window_->AddButton(kAboutButton, {cw, y, cw + width, y + cw}, "About", false);
  window_->AddButton(kVersionButton, {6 * cw, y, 6 * cw + width, y + cw}, "Version", false);
  window_->AddButton(kCloseButton, {16 * cw + m, y, 16 * cw + m + width, y + cw}, "Close", false);
  window_->Show(platform::ShowCommand::kNormal);
}

void ElemxrayProgram::OnCommand(platform::Window& w, int id, int) {
  // Zero means that the command is no element button; only then is the id compared with the three
  // extra buttons.
  if (const int z = periodic_table::ElementOfCommand(id); z != 0) return ShowInformation(z);
  switch (id) {
    case kCloseButton: w.Close(); return;
    case kAboutButton: platform::MessageBox(&w, kAboutText, "About"); return;
    case kVersionButton: platform::MessageBox(&w, kVersionText, "Version"); return;
    default: return;
  }
}

void ElemxrayProgram::OnKeyDown(platform::Window& w, int, std::string_view key_name) {
  const xraytable::KeyEntryResult result = key_entry_.Feed(key_name);
  using Kind = xraytable::KeyEntryResult::Kind;
  // While more keys are awaited neither condition holds, and the key press shows nothing.
  if (result.kind == Kind::kElement) ShowInformation(result.z);
  if (result.kind == Kind::kWarning) {
    platform::MessageBox(&w, xraytable::kWarningText, xraytable::kWarningCaption,
                         {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
  }
}

// Ends the message loop that main is running, with exit code 0.
void ElemxrayProgram::OnDestroy(platform::Window&) { platform::PostQuitMessage(0); }

void ElemxrayProgram::ShowInformation(int z) {
  // The files are read again for every request, so an edited data file takes effect without a
  // restart.
  const xraytable::XrayInformation info = xraytable::LookupXrayInformation(z, locate_);
  if (info.failed_file) {
    platform::MessageBox(window_.get(), xraydata::ElemxrayMissingFileMessage(*info.failed_file),
                         xraydata::kElemxrayMessageCaption);
    return;
  }
  // The text can be dereferenced here because the lookup sets it whenever failed_file is empty,
  // and the other case has returned above.
  platform::MessageBox(window_.get(), *info.text, xraytable::kInformationCaption);
}

}  // namespace elemxray
