#include "shell/frame/common_commands.h"

namespace shell {

using platform::MenuItem;

MenuItem FileMenu() {
  return MenuItem::Popup(
      "&File", {MenuItem::Command("Save &As...", kSaveAsCommand), MenuItem::Separator(),
                MenuItem::Command("Printer Set&up...", kPrinterSetupCommand),
                MenuItem::Command("Print &Zoom...", kPrintZoomCommand), MenuItem::Command("&Print...", kPrintCommand),
                MenuItem::Separator(), MenuItem::Command("&Exit", kExitCommand)});
}

MenuItem EditMenu() { return MenuItem::Popup("&Edit", {MenuItem::Command("&Copy", kCopyCommand)}); }

MenuItem HelpMenu(const HelpCommands& c) {
  return MenuItem::Popup("&Help",
                         {MenuItem::Command("&About...", c.about), MenuItem::Command("How to &Use...", c.how_to_use),
                          MenuItem::Command("&Version...", c.version)},
                         true);
}

std::vector<IconBarButton> ImageButtons(int first_id) {
  return {
      {first_id, 0, 16, "Gap", 0, ButtonEnabled::kNever, ""},
      {first_id + 1, 16, 32, "SaveAs", kSaveAsCommand, ButtonEnabled::kWithPlot, "Save As"},
      {first_id + 2, 48, 32, "Print", kPrintCommand, ButtonEnabled::kWithPlot, "Print"},
      {first_id + 3, 80, 32, "Copy", kCopyCommand, ButtonEnabled::kWithPlot, "Copy"},
  };
}

IconBarButton SpaceButton(int id, int x) { return {id, x, 0, "Space", 0, ButtonEnabled::kNever, ""}; }

}  // namespace shell
