/*
 * Drives the installation from start to finish: startup checks, script, destination, files and
 * program group, each step beginning only when the one before it succeeded. The steps share one
 * state object, which gathers the source and destination roots, the script and the progress window
 * as they become known. Choosing a destination is a loop that includes creating the directory
 * tree, so a refused or cancelled directory leads back to the question. The outcome reaches the
 * user through message boxes, not through the return value.
 */
#include "installer/app/run_installer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_files.h"
#include "installer/app/install_paths.h"
#include "installer/app/install_strings.h"
#include "installer/app/program_group.h"
#include "installer/core/script_paths.h"
#include "installer/core/text_encoding.h"
#include "shell/platform/application.h"
#include "shell/platform/instance_lock.h"
#include "shell/platform/system_info.h"

namespace installer {
namespace {

using platform::DialogNotification;
using platform::MessageBoxStyle;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::Modality;

constexpr MessageBoxStyle kTaskInformation{MessageButtons::kOk, MessageIcon::kInformation, Modality::kTask};
constexpr char kScriptName[] = "INSTALL.INF";

// Dialog 1 shows no buttons, dialog 13 two.
class ReadyHandler : public platform::DialogHandler {
 public:
  void OnCommand(platform::Dialog& dialog, int id, DialogNotification n) override {
    if (n == DialogNotification::kClicked && (id == kContinue || id == kExit)) dialog.End(id);
  }
};

class NoHandler : public platform::DialogHandler {};

// Dialog 2: the destination, OK only while the field is not empty.
class DestinationHandler : public platform::DialogHandler {
 public:
  explicit DestinationHandler(std::string initial) : text(std::move(initial)) {}
  std::string text;

  void OnInit(platform::Dialog& dialog) override {
    dialog.LimitText(kDestinationField, PATH_MAX - 1);
    dialog.SetItemText(kDestinationField, text);
    dialog.SetFocus(kDestinationField);
  }
  void OnCommand(platform::Dialog& dialog, int id, DialogNotification n) override {
    if (id == kDestinationField && n == DialogNotification::kChange) {
      dialog.EnableItem(kOk, !dialog.GetItemText(kDestinationField, PATH_MAX).empty());
    } else if (n == DialogNotification::kClicked && id == kOk) {
      text = dialog.GetItemText(kDestinationField, PATH_MAX);
      dialog.End(kOk);
    } else if (n == DialogNotification::kClicked && id == kCancel) {
      dialog.End(kCancel);
    }
  }
};

// Makes `path` a directory, creating that one level when it is missing.
bool MakeDirectoryLevel(const std::string& path) {
  // Only the last level is made, so a missing parent is a failure and a script must list parents
  // before their children.
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  struct stat st;
  // A directory left by an earlier attempt counts as made, and so does a link to one, because stat
  // follows links. The error number is tested first, before stat can overwrite it.
  return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Dialog 13 until Continue, or until the user confirms Exit.
bool ReadyToContinue(InstallerState& state) {
  ReadyHandler handler;
  while (true) {
    if (ShowInstallDialog(ReadyDialog(), handler, state.caption) != kExit) return true;
    // Cancel in this box returns to dialog 13, so a mistaken Exit costs nothing.
    if (platform::MessageBox(nullptr, "Do you really exit?", kMessageCaption,
                             {MessageButtons::kOkCancel, MessageIcon::kQuestion}) == platform::kIdOk) {
      return false;
    }
  }
}

// The destination loop: until enough space and a created tree, made the
// current directory; false on Cancel.
bool ChooseDestination(InstallerState& state, const InstallerOptions& options) {
  while (true) {
    // A new handler for each pass puts the script's default back in the field, not the path typed
    // last.
    DestinationHandler handler(ScriptTextToUtf8(state.script.default_dir));
    if (ShowInstallDialog(DestinationDialog(), handler, state.caption) != kOk) return false;
    state.dest_root = CompletePath(handler.text);
    if (state.dest_root.empty() || !RootFitsPathLimit(state.dest_root)) {
      ShowMessage(kPathTooLong, kTaskInformation, {handler.text});
      continue;
    }
    // An empty function in the options selects the real measurement.
    const auto free_k = options.free_space_k ? options.free_space_k(state.dest_root) : FreeSpaceK(state.dest_root);
    // Unknown free space counts as 0, which passes only when the script asks for 0K.
    const std::uint64_t available = free_k.value_or(0);
    if (available >= state.script.space_needed_k) {
      // The failure was already reported, or the user cancelled, so the question is simply asked
      // again.
      if (CreateDirectoryTree(state) != 1) continue;
      // The destination root is already absolute, so changing the current directory does not alter
      // what it names.
      if (::chdir(state.dest_root.c_str()) == 0) return true;
      ShowMessage(kCannotCreateDirectory, {MessageButtons::kOk, MessageIcon::kInformation}, {state.dest_root});
    } else {
      ShowMessage(kNotEnoughSpace, kTaskInformation,
                  {state.dest_root, std::to_string(available), std::to_string(state.script.space_needed_k)});
    }
  }
}

void Install(InstallerState& state, const InstallerOptions& options) {
  state.source_root = platform::GetModuleFileName();
  // "/mnt/disk1/install" becomes "/mnt/disk1/", with the slash kept because names are appended
  // directly. Without any slash, rfind gives npos, adding 1 wraps to 0 and the root becomes empty.
  state.source_root.erase(state.source_root.rfind('/') + 1);

  NoHandler starting_handler;
  auto starting = platform::ModelessDialog::Create(StartingDialog(), nullptr, starting_handler);
  PlaceDialog(starting->dialog(), "");
  // No modal loop is running yet, so the starting window needs this pump to be drawn while the
  // library and the script load.
  platform::ProcessPendingEvents();

  int error = 0;
  state.version_library = LoadVersionLibrary(state.source_root, error);
  if (!state.version_library) {
    starting.reset();
    ShowMessage(kCannotInitialize, {MessageButtons::kOk, MessageIcon::kInformation});
    return;
  }
  const std::string script_path = state.source_root + kScriptName;
  // The result is kept but not acted on until dialog 13 has been answered; a user who exits there
  // never sees a script error.
  const ScriptResult read = ReadInstallScript(script_path, state.script).code;
  state.caption = ScriptTextToUtf8(state.script.app_name);

  const bool go_on = ReadyToContinue(state);
  // The starting window stays up behind dialog 13 and goes before any later message or window
  // appears.
  starting.reset();
  if (!go_on) return;
  if (read == ScriptResult::kNoBuffer) {
    ShowMessage(kInsufficientMemory, kTaskInformation);
    return;
  }
  if (read != ScriptResult::kRead) {
    ShowMessage(kScriptNotFound, kTaskInformation, {script_path});
    return;
  }

  // The window must exist before a destination is chosen, because CreateDirectoryTree uses it
  // without a check.
  state.progress = std::make_unique<ProgressWindow>(state.caption);
  if (!ChooseDestination(state, options)) return;

  // Showing also resets the window, which clears the figures left by the directory step.
  state.progress->Show();
  const int copied = InstallAllFiles(state);
  // The window is destroyed first, so neither the failure message nor dialog 8 appears together
  // with a stale meter.
  state.progress.reset();
  if (copied != 1) {
    ShowMessage(kNotInstalled, kTaskInformation);
    return;
  }
  OfferProgramGroup(state);
}

}  // namespace

// Needs the destination root and the progress window set in the state. Returns 1 when every
// directory exists at the end, and 0 on a failure or a confirmed cancel; directories made up to
// then are left in place.
int CreateDirectoryTree(InstallerState& state) {
  ProgressWindow& progress = *state.progress;
  // A hidden window is reset too: a cancel confirmed in an earlier attempt
  // must not stop this one.
  if (state.script.show_dir_progress) {
    progress.Show();
  } else {
    progress.Reset();
    progress.Hide();
  }
  progress.SetStatus("Creating destination directory tree...");
  progress.SetDetail(state.dest_root);
  const int n = static_cast<int>(state.script.dest_dirs.size());
  // The extra step is the destination root itself, which is made before the script's directories.
  progress.SetSteps(n + 1);
  progress.SetProgress(0, 0);
  const auto fail = [&](const std::string& path) {
    ShowMessage(kCannotCreateDirectory, {MessageButtons::kOk, MessageIcon::kInformation}, {path});
    progress.Hide();
    return 0;
  };
  if (!MakeDirectoryLevel(state.dest_root)) return fail(state.dest_root);
  for (int i = 0; i < n; ++i) {
    // Polling also handles the click on Cancel, so a cancel takes effect between two directories,
    // never in the middle of one.
    if (progress.PollCancelled()) {
      progress.Hide();
      return 0;
    }
    const std::string path = JoinScriptPath(state.dest_root, state.script.dest_dirs[i].path);
    progress.SetDetail(path);
    // The figure counts what is finished before this directory: the root and the i directories
    // ahead of it. With three script directories it shows 25, 50 and 75 percent.
    progress.SetProgress(i + 1, (i + 1) * 100 / (n + 1));
    if (!MakeDirectoryLevel(path)) return fail(path);
  }
  progress.Hide();
  return 1;
}

// Returns 0 on every path, so a caller cannot tell success from failure by it.
int RunInstaller(const InstallerOptions& options) {
  const platform::PlatformVersion version = platform::GetVersion();
  // Version 3.0 and everything below it is refused; 3.1 is the first to pass.
  if (version.major < 3 || (version.major == 3 && version.minor == 0)) {
    ShowMessage(kOldPlatform, {MessageButtons::kOk, MessageIcon::kWarning, Modality::kTask});
    return 0;
  }
  // The lock is held by this local until the function returns, and a second installer started
  // meanwhile ends without a message. The state is declared after it and so is destroyed before
  // the lock is released.
  const auto lock = platform::InstanceLock::Acquire("mcsuite-install");
  if (!lock) return 0;
  InstallerState state;
  Install(state, options);
  return 0;
}

}  // namespace installer
