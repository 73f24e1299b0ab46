/*
 * Copies the script's files one after another and asks the user wherever a file can't simply go
 * in. InstallAllFiles drives it: for each file it resolves the directories into a FileJob, lets
 * FindTargetDir settle the target, then lets InstallOneFile copy through the version library. Both
 * answer with a FileDecision, which the driver turns into the next file, a stop, or a disk prompt
 * followed by a new attempt. Script, roots, progress window and library are shared through
 * InstallerState.
 */
#include "installer/app/install_files.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_paths.h"
#include "installer/app/install_strings.h"
#include "installer/app/version_list_view.h"
#include "installer/core/script_paths.h"
#include "installer/core/text_encoding.h"
#include "installer/core/version_install.h"

namespace installer {
namespace {

using platform::DialogNotification;

// One file with its directories as this attempt resolved them.
struct FileJob {
  FileParts parts;
  std::string source_root;  // the disk's root, which the source may not leave
  std::string source_file;  // the source below source_root
  std::string source_dir;   // full
  std::string dest_dir;     // full, then the recommended directory
  std::string current_dir;  // where an existing copy is
};

// An empty `dir` gives the bare name, and a trailing slash is not doubled: "/a" and "/a/" with "b"
// both give "/a/b".
std::string Join(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A conflict dialog of radio buttons and OK: the checked button is the choice.
class ChoiceHandler : public platform::DialogHandler {
 public:
  using Setup = std::function<void(platform::Dialog&)>;
  ChoiceHandler(Setup setup, int first_radio, int last_radio, int preselected, int abort_radio)
      : choice(preselected), setup_(std::move(setup)), first_(first_radio), last_(last_radio), abort_(abort_radio) {}
  int choice;

  void OnInit(platform::Dialog& dialog) override {
    setup_(dialog);
    dialog.CheckRadioButton(first_, last_, choice);
  }
  void OnCommand(platform::Dialog& dialog, int id, DialogNotification n) override {
    // A click on a radio button is only noted; nothing is decided until OK.
    if (n != DialogNotification::kClicked) return;
    if (id >= first_ && id <= last_) choice = id;
    else if (id == kOk) dialog.End(kOk);
  }
  // No Cancel in these dialogs: closing one asks to abort, as its last choice does.
  void OnClose(platform::Dialog& dialog) override {
    choice = abort_;
    dialog.End(kOk);
  }

 private:
  Setup setup_;
  int first_, last_, abort_;
};

// Shows a conflict dialog until the user chooses, an abort confirmed.
int AskUntilChosen(InstallerState& state, const platform::DialogTemplate& t, ChoiceHandler& handler, int abort_id) {
  // The same handler serves every round, so after an abort that is not confirmed the dialog opens
  // again with the abort button still checked.
  while (true) {
    const int code = ShowInstallDialog(t, handler, state.caption, true);
    // A dialog that failed has no answer; without this test the preselected choice, such as
    // kOverwrite, would pass for one.
    if (code == -1) return abort_id;
    if (handler.choice != abort_id || ConfirmCancel()) return handler.choice;
  }
}

FileDecision FindTargetDir(InstallerState& state, FileJob& job) {
  VersionLibrary& ver = *state.version_library;
  // Kept apart because job.dest_dir is overwritten below with the recommended directory, and a
  // retry has to search with the original one.
  const std::string app_dir = job.dest_dir;
  while (true) {
    std::vector<char> current(kLibraryPathBuffer), recommended(kLibraryPathBuffer);
    std::uint32_t current_size = kLibraryPathBuffer, recommended_size = kLibraryPathBuffer;
    const std::uint32_t bits =
        ver.VerFindFile(job.parts.shared ? VFFF_ISSHAREDFILE : 0, job.parts.dest_name.c_str(), nullptr,
                        app_dir.c_str(), current.data(), &current_size, recommended.data(), &recommended_size);
    job.current_dir = current.data();
    job.dest_dir = recommended.data();
    if (bits & VFF_FILEINUSE) {
      const std::string existing = Join(job.current_dir, job.parts.dest_name);
      // An in-use copy with the same file time counts as this file already in place, so the user
      // isn't asked.
      if (SameFileTime(Join(job.source_dir, job.parts.source_name), existing)) return FileDecision::kSkip;
      ChoiceHandler handler([&](platform::Dialog& d) { d.SetItemText(kInUsePath, existing); }, kInUseAbort,
                            kInUseSkip, kInUseRetry, kInUseAbort);
      const int choice = AskUntilChosen(state, InUseDialog(), handler, kInUseAbort);
      // Searches again from the top, so a file released in the meantime is no longer reported in
      // use.
      if (choice == kInUseRetry) continue;
      return choice == kInUseSkip ? FileDecision::kSkip : FileDecision::kAbort;
    }
    if ((bits & VFF_CURNEDEST) && !job.current_dir.empty()) return FileDecision::kInstall;
    ChoiceHandler handler(
        [&](platform::Dialog& d) {
          d.SetItemText(kSameName, job.parts.dest_name);
          d.SetItemText(kSameNameRecommended, job.dest_dir);
          d.SetItemText(kSameNameCurrent, job.current_dir);
        },
        kOverwrite, kAbortInstallation, kOverwrite, kAbortInstallation);
    const int choice = AskUntilChosen(state, SameNameDialog(), handler, kAbortInstallation);
    if (choice == kOverwrite) return FileDecision::kInstall;
    return choice == kDoNotInstall ? FileDecision::kSkip : FileDecision::kAbort;
  }
}

void DeleteTemporary(const FileJob& job, std::uint32_t bits, const std::string& temp_name) {
  // Deletes only what the library reported as a temporary file, and only if the name passes
  // IsPlainFileName, since it is joined to the directory first. A failed unlink is ignored.
  if ((bits & VIF_TEMPFILE) && IsPlainFileName(temp_name)) ::unlink(Join(job.dest_dir, temp_name).c_str());
}

// `flags` is a copy, so forcing one file doesn't force the next. The loop runs again on Retry and
// on a forced install; other outcomes leave it.
FileDecision InstallOneFile(InstallerState& state, const FileJob& job, std::uint32_t flags) {
  VersionLibrary& ver = *state.version_library;
  while (true) {
    std::vector<char> temp(kLibraryPathBuffer);
    std::uint32_t temp_size = kLibraryPathBuffer;
    const std::uint32_t bits =
        ver.VerInstallFile(flags, job.source_file.c_str(), job.parts.dest_name.c_str(), job.source_root.c_str(),
                           job.dest_dir.c_str(), job.current_dir.c_str(), temp.data(), &temp_size);
    const std::string temp_name = temp.data();
    if (const int error = InstallErrorMessage(bits); error != 0) {
      const int answer = ShowMessage(error, {platform::MessageButtons::kAbortRetryIgnore, platform::MessageIcon::kQuestion},
                                     {Join(job.current_dir, job.parts.dest_name)});
      // Done before a retry too: the next attempt gets a new name buffer, and this file would be
      // left behind with nobody knowing its name.
      DeleteTemporary(job, bits, temp_name);
      if (answer == platform::kIdRetry) continue;
      return answer == platform::kIdIgnore ? FileDecision::kSkip : FileDecision::kAbort;
    }
    if (bits & VIF_CANNOTREADSRC) return FileDecision::kNeedDisk;
    constexpr std::uint32_t kMismatchBits = VIF_MISMATCH | VIF_SRCOLD | VIF_DIFFLANG | VIF_DIFFCODEPG | VIF_DIFFTYPE;
    if ((bits & kMismatchBits) == 0) return FileDecision::kInstalled;

    // Compares the existing copy with the temporary one, so the temporary file has to stay until
    // the dialog is done.
    VersionListView lists(ver, Join(job.current_dir, job.parts.dest_name), Join(job.dest_dir, temp_name),
                          MismatchReason(bits));
    int choice = 0;
    while (true) {
      choice = ShowInstallDialog(MismatchDialog(), lists, state.caption, true);
      if (choice == kInstallNew || choice == kKeepExisting) break;
      // An abort the user takes back shows the dialog again; a failed dialog (-1) aborts without
      // asking.
      if (choice == -1 || (choice == kMismatchAbort && ConfirmCancel())) {
        choice = kMismatchAbort;
        break;
      }
    }
    // A forced install makes a fresh temporary copy: this one is not taken either way.
    DeleteTemporary(job, bits, temp_name);
    if (choice == kInstallNew) {
      // Tells the library to install in spite of the mismatch; without it the same conflict would
      // come back in the next round.
      flags |= VIFF_FORCEINSTALL;
      continue;
    }
    return choice == kKeepExisting ? FileDecision::kSkip : FileDecision::kAbort;
  }
}

// Dialog 3: the disk prompt. OK only while the path is not empty.
class DiskHandler : public platform::DialogHandler {
 public:
  DiskHandler(std::string label, std::string initial) : path(std::move(initial)), label_(std::move(label)) {}
  std::string path;

  void OnInit(platform::Dialog& dialog) override {
    dialog.SetItemText(kDiskLabel, label_);
    dialog.LimitText(kDiskPathField, PATH_MAX - 1);
    dialog.SetItemText(kDiskPathField, path);
    dialog.SetFocus(kDiskPathField);
  }
  void OnCommand(platform::Dialog& dialog, int id, DialogNotification n) override {
    if (id == kDiskPathField && n == DialogNotification::kChange) {
      dialog.EnableItem(kOk, !dialog.GetItemText(kDiskPathField, PATH_MAX).empty());
    } else if (n == DialogNotification::kClicked && (id == kOk || id == kCancel)) {
      // Stored on Cancel as well, but PromptForDisk takes the path over on OK alone.
      path = dialog.GetItemText(kDiskPathField, PATH_MAX);
      dialog.End(id);
    }
  }

 private:
  std::string label_;
};

// Asks for the disk until a usable path is given; false on a confirmed cancel.
bool PromptForDisk(InstallerState& state, const FileParts& parts) {
  // Becomes the last path entered with OK, even a rejected one, so the user can correct it and
  // needn't type it again.
  std::string shown = state.source_root;
  while (true) {
    DiskHandler handler(ScriptTextToUtf8(parts.disk_label), shown);
    const int code = ShowInstallDialog(DiskDialog(), handler, state.caption, true);
    if (code != kOk) {
      if (ConfirmCancel()) return false;
      continue;
    }
    shown = handler.path;
    const std::string root = CompletePath(handler.path);
    if (root.empty() || !RootFitsPathLimit(root)) {
      ShowMessage(kPathTooLong, {platform::MessageButtons::kOk, platform::MessageIcon::kInformation}, {handler.path});
      continue;
    }
    // Set only once the path has passed the checks, and with a trailing slash: "/mnt/a" becomes
    // "/mnt/a/". The caller builds its next FileJob from it.
    state.source_root = root.back() == '/' ? root : root + "/";
    return true;
  }
}

}  // namespace

int InstallErrorMessage(std::uint32_t bits) {
  static constexpr std::array<std::pair<std::uint32_t, int>, 10> kErrors = {{
      {VIF_CANNOTCREATE, kCannotCreateFile},
      {VIF_CANNOTDELETE, kCannotDelete},
      {VIF_CANNOTRENAME, kCannotRename},
      {VIF_OUTOFSPACE, kOutOfSpace},
      {VIF_ACCESSVIOLATION, kAccessViolation},
      {VIF_SHARINGVIOLATION, kSharingViolation},
      {VIF_FILEINUSE, kFileInUse},
      {VIF_OUTOFMEMORY, kOutOfMemory},
      {VIF_CANNOTREADDST, kCannotReadExisting},
      {VIF_WRITEPROT, kWriteProtected},
  }};
  int message = 0;
  // Runs to the end, so with several bits set the last match wins: VIF_CANNOTCREATE with
  // VIF_WRITEPROT gives kWriteProtected. The order of the table is therefore a ranking. A result
  // of 0 means no error.
  for (const auto& [bit, id] : kErrors)
    if (bits & bit) message = id;
  return message;
}

int MismatchReason(std::uint32_t bits) {
  // Here the first match wins, so a different type outranks a code page, a language and an older
  // source. With VIF_MISMATCH alone the last line answers.
  if (bits & VIF_DIFFTYPE) return kDifferentType;
  if (bits & VIF_DIFFCODEPG) return kDifferentCodePage;
  if (bits & VIF_DIFFLANG) return kDifferentLanguage;
  if (bits & VIF_SRCOLD) return kSourceOlder;
  return kMismatch;
}

// Returns 1 when the list is worked through, skipped files included, and 0 on a cancel, an abort
// or a file for which GetFileParts gives nothing.
int InstallAllFiles(InstallerState& state) {
  ProgressWindow& progress = *state.progress;
  progress.SetStatus("Copying files...");
  const int n = static_cast<int>(state.script.files.size());
  // A script without files has nothing to copy (and no meter step to divide).
  if (n == 0) return 1;
  progress.SetSteps(n);
  for (int i = 0; i < n; ++i) {
    // Goes round again for the same file after a disk prompt. The job is built inside the loop, so
    // it then uses the new source_root.
    while (true) {
      if (progress.PollCancelled()) return 0;
      const std::optional<FileParts> parts = GetFileParts(state.script, static_cast<std::size_t>(i));
      if (!parts) return 0;
      FileJob job{*parts, state.source_root, Join(JoinScriptPath(".", parts->source_path), parts->source_name),
                  JoinScriptPath(state.source_root, parts->source_path),
                  JoinScriptPath(state.dest_root, parts->dest_path), {}};
      progress.SetDetail(ScriptTextToUtf8(parts->title));
      // Counts the files before this one: at i = 2 of n = 3 the meter gets 2 * 100 / 3 = 66. The
      // division drops the remainder, and 100 isn't reached in here.
      progress.SetProgress(i, i * 100 / n);
      const FileDecision target = FindTargetDir(state, job);
      if (target == FileDecision::kAbort) return 0;
      if (target == FileDecision::kSkip) break;
      // The flag keeps an old copy that lies in another directory.
      const FileDecision installed = InstallOneFile(state, job, VIFF_DONTDELETEOLD);
      if (installed == FileDecision::kInstalled) {
        // FindTargetDir has put the recommended directory into dest_dir, so this records where the
        // file went, not where the script asked for it. A skipped file leaves installed_dir as it
        // was.
        state.script.files[static_cast<std::size_t>(i)].installed_dir = job.dest_dir;
        break;
      }
      if (installed == FileDecision::kSkip) break;
      if (installed == FileDecision::kAbort) return 0;
      if (!PromptForDisk(state, *parts)) return 0;
    }
  }
  return 1;
}

}  // namespace installer
