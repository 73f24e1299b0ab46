/*
 * Runs the last step of a successful installation: it asks for a group title, then builds the
 * group and its entries in the desktop menu. The title passes from the dialog through the shared
 * state into the group's creation, so it must be stored there first. Menu entries are matched by
 * name to the script's file list, whose installed directories the file step has to have filled in
 * beforehand.
 */
#include "installer/app/program_group.h"

#include "installer/app/install_dialogs.h"
#include "installer/app/install_strings.h"
#include "installer/core/desktop_menu.h"
#include "installer/core/text_encoding.h"

namespace installer {
namespace {

using platform::DialogNotification;
using platform::MessageBoxStyle;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::Modality;

constexpr int kGroupTitleLength = 79;

class GroupHandler : public platform::DialogHandler {
 public:
  explicit GroupHandler(std::string initial) : title(std::move(initial)) {}
  std::string title;

  void OnInit(platform::Dialog& dialog) override {
    dialog.LimitText(kGroupField, kGroupTitleLength);
    dialog.SetItemText(kGroupField, title);
    dialog.SetFocus(kGroupField);
  }
  void OnCommand(platform::Dialog& dialog, int id, DialogNotification n) override {
    // Each change of the field updates OK, so an empty title cannot be confirmed.
    if (id == kGroupField && n == DialogNotification::kChange) {
      dialog.EnableItem(kOk, !dialog.GetItemText(kGroupField, kGroupTitleLength).empty());
    } else if (n == DialogNotification::kClicked && (id == kOk || id == kCancel)) {
      // The title is stored on Cancel too, but the caller reads it only after OK.
      title = dialog.GetItemText(kGroupField, kGroupTitleLength);
      dialog.End(id);
    }
  }
};

// Only the ASCII letters are folded, whatever the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

int CreateProgramGroup(InstallerState& state) {
  DesktopMenu menu;
  int result = menu.CreateGroup(state.group_title, ScriptTextToUtf8(state.script.group_file));
  for (const GroupItemEntry& item : state.script.group_items) {
    // A failed group is caught here before the first entry is sent, as is a refused entry on the
    // next pass.
    if (result != 1) break;
    const FileEntry* file = nullptr;
    for (const FileEntry& f : state.script.files) {
      // The first file entry with the name decides, even if a later one has the same name.
      if (EqualsNoCase(f.dest_name, item.file_name)) {
        file = &f;
        break;
      }
    }
    // A file that was skipped or is not in the script gets no entry, and the result stays a
    // success.
    if (file == nullptr || file->installed_dir.empty()) continue;
    // The installed file's own spelling: a Linux file system tells the cases apart.
    const std::string command_line =
        file->installed_dir + (file->installed_dir.ends_with('/') ? "" : "/") + file->dest_name;
    // The item text ends at its first comma, where the menu command's
    // arguments would have split it.
    const std::string text = ScriptTextToUtf8(item.item_text);
    // "Plot,extra" becomes "Plot"; without a comma find returns npos and the whole text is kept.
    result = menu.AddItem(command_line, text.substr(0, text.find(',')));
  }
  return result;
}

void OfferProgramGroup(InstallerState& state) {
  GroupHandler handler(ScriptTextToUtf8(state.script.group_name));
  if (ShowInstallDialog(GroupDialog(), handler, state.caption) != kOk) return;
  state.group_title = handler.title;
  const MessageBoxStyle task_info{MessageButtons::kOk, MessageIcon::kInformation, Modality::kTask};
  ShowMessage(kBeforeGroup, {MessageButtons::kOk, MessageIcon::kWarning, Modality::kTask});
  ShowMessage(CreateProgramGroup(state) == 1 ? kInstalledWithGroup : kInstalledWithoutGroup, task_info);
}

}  // namespace installer
