// Dialog 7: why the existing and the new file mismatch, and the version
// information of both in two lists that scroll and select together.
#pragma once

#include <string>

#include "installer/app/version_library.h"
#include "shell/platform/dialog.h"

namespace installer {

// Fills list `list_id` of `dialog` with the version information of `path`,
// read through the version library; an empty list for a file without
// version information. 1 when the lines were filled.
int FillVersionList(VersionLibrary& library, const std::string& path, platform::Dialog& dialog, int list_id);

class VersionListView : public platform::DialogHandler {
 public:
  VersionListView(VersionLibrary& library, std::string existing_path, std::string new_path, int reason_id);

  void OnInit(platform::Dialog& dialog) override;
  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override;
  // No Cancel: closing the dialog asks to abort.
  void OnClose(platform::Dialog& dialog) override;

 private:
  VersionLibrary& library_;
  std::string existing_path_, new_path_;
  int reason_id_;
  bool syncing_ = false;
};

}  // namespace installer
