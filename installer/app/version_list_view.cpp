/*
 * Shows the version information of two mismatching files side by side. FillVersionList reads a
 * file's version block through the library and turns it into list lines; VersionListView does this
 * for both files on opening, then mirrors selection and scrolling between the lists until a button
 * ends the dialog with its id. The library is held by reference and must outlive the view.
 */
#include "installer/app/version_list_view.h"

#include <algorithm>
#include <vector>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_strings.h"
#include "installer/core/version_list.h"
#include "shell/platform/system_metrics.h"

namespace installer {

int FillVersionList(VersionLibrary& library, const std::string& path, platform::Dialog& dialog, int list_id) {
  // Cleared before anything can fail, so the early returns leave an empty list.
  dialog.ResetContent(list_id);
  std::uint32_t handle = 0;
  const std::uint32_t size = library.GetFileVersionInfoSize(path.c_str(), &handle);
  if (size == 0) return 0;
  std::vector<std::uint8_t> block(size);
  if (!library.GetFileVersionInfo(path.c_str(), handle, size, block.data())) return 0;
  const VersionList list = VersionListOfBlock(block);
  std::size_t widest = 0;
  for (const VersionListLine& line : list.lines) {
    // With a longest label of 12 characters, widest is 13 and the tab stop below lands at 13 * 4 +
    // 6 = 58.
    widest = std::max(widest, line.label.size() + 1);
    dialog.AddString(list_id, line.Text());
  }
  // A character is four dialog units wide on average.
  dialog.SetTabStops(list_id, static_cast<int>(widest) * 4 + 6);
  dialog.SetHorizontalExtent(list_id, 2 * platform::GetSystemMetrics(platform::SystemMetric::kCxScreen));
  return list.result;
}

VersionListView::VersionListView(VersionLibrary& library, std::string existing_path, std::string new_path,
                                 int reason_id)
    : library_(library), existing_path_(std::move(existing_path)), new_path_(std::move(new_path)),
      reason_id_(reason_id) {}

void VersionListView::OnInit(platform::Dialog& dialog) {
  dialog.SetItemText(kMismatchReason, LoadString(reason_id_));
  FillVersionList(library_, existing_path_, dialog, kExistingList);
  FillVersionList(library_, new_path_, dialog, kNewList);
}

// Gives the same result as the abort button, so the caller has one abort case to handle.
void VersionListView::OnClose(platform::Dialog& dialog) { dialog.End(kMismatchAbort); }

void VersionListView::OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification n) {
  using platform::DialogNotification;
  if (n == DialogNotification::kClicked && (id == kInstallNew || id == kKeepExisting || id == kMismatchAbort)) {
    dialog.End(id);
    return;
  }
  if ((id != kExistingList && id != kNewList) || syncing_ ||
      (n != DialogNotification::kSelChange && n != DialogNotification::kScrolled)) {
    return;
  }
  const int other = id == kExistingList ? kNewList : kExistingList;
  // Should setting the other list raise its own notification at once, the flag stops it from being
  // mirrored back.
  syncing_ = true;
  // Scrolling alone leaves the other list's selection untouched, while the top line is copied in
  // both cases.
  if (n == DialogNotification::kSelChange) dialog.SetCurrentSelection(other, dialog.CurrentSelection(id));
  dialog.SetTopIndex(other, dialog.TopIndex(id));
  syncing_ = false;
}

}  // namespace installer
