// Runs the installer on a real display (Xvfb in the tests) from a small
// test disk and writes a screenshot of one of its windows:
//   starting     dialog 1 while the installer starts
//   ready        dialog 13
//   destination  dialog 2
//   disk         dialog 3, the prompt for the second disk
//   progress     the progress window halfway through the files
//   samename     dialog 5
//   inuse        dialog 6
//   mismatch     dialog 7 with both version lists
//   group        dialog 8
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "installer/app/install_dialogs.h"
#include "installer/app/run_installer.h"
#include "installer/app/tests/test_disk.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clock.h"

namespace {

namespace automation = platform::automation;
namespace fs = std::filesystem;
using installer::testing::TestDisk;

// Ten rounds of pumping and waiting, at least 300 ms in all, give the window time to be drawn
// before it is captured.
void Settle() {
  for (int i = 0; i < 10; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

// The destination is also the script's default directory, so dialog 2 can be accepted as it
// stands. The text in files lands between two section headers and must end its last line with CR
// LF. The empty "[PM Info]" section means no menu entries follow the group.
std::string Script(const std::string& dest, const std::string& files) {
  return "[App]\r\nAppName=Monte Carlo Suite\r\nDefDir=" + dest +
         "\r\nSpaceNeeded=10\r\nDefPMGroup=MCSUITE.GRP,Monte Carlo Suite\r\nShowSubDirCreateStats=yes\r\n"
         "[Disks]\r\n1=Monte Carlo Suite disk 1\r\n2=Monte Carlo Suite disk 2\r\n"
         "[SrcDirs]\r\n1=.\r\n[DstDirs]\r\n1=.\r\n[Files]\r\n" + files + "[PM Info]\r\n[End]\r\n";
}

const std::string kFourFiles =
    "Element data,1-1:a.txt,1:a.txt,N\r\nOther data,1-1:b.txt,1:b.txt,N\r\n"
    "Third data,1-1:c.txt,1:c.txt,N\r\nFourth data,1-1:d.txt,1:d.txt,N\r\n";

}  // namespace

// Each scene registers its dialog answers first, because RunInstaller then keeps control until the
// installer has finished. The handler of the wanted window takes the picture and the others only
// move the run along. The exit status is 0 for a saved picture, 1 for none and 2 for bad
// arguments.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: install_screenshot SCENE OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  platform::Application application(argc, argv);
  automation::Start();
  TestDisk disk;
  // The disk scene's single entry begins with disk 2 where the others begin with disk 1, which
  // brings up the prompt. Its e.txt is never written, as the scene cancels at that prompt.
  disk.WriteScript(Script(disk.Dest(), scene == "mismatch" ? "Program,1-1:prog,1:prog,N\r\n"
                                       : scene == "disk"   ? "Second,2-1:e.txt,1:e.txt,N\r\n"
                                                           : kFourFiles));
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
    installer::testing::WriteFile(disk.Disk(1) + "/" + name, std::string("file ") + name + "\n");
  bool saved = false;
  const auto photograph = [&] {
    Settle();
    saved = automation::SaveScreenshot(path);
  };
  // The id is copied because the returned handler outlives this call; photograph is held by
  // reference and must live until RunInstaller returns.
  const auto photograph_and = [&](int id) {
    return [&photograph, id](automation::DialogDriver& d) {
      photograph();
      d.Click(id);
    };
  };
  const auto proceed = [](automation::DialogDriver& d) { d.Click(installer::kOk); };

  automation::OnDialog("INSTALL_13", [&](automation::DialogDriver& d) {
    if (scene == "ready") photograph();
    // The two scenes that end at dialog 13 leave by Exit; the rest need Continue to reach their
    // window.
    d.Click(scene == "starting" || scene == "ready" ? installer::kExit : installer::kContinue);
  });
  // The conflict scenes put files here before the run, and the installer accepts a destination
  // that already exists.
  fs::create_directories(disk.Dest());
  int held = -1;
  if (scene == "starting" || scene == "ready") {
    // Install pumps events right after creating dialog 1 and before opening dialog 13, so the
    // first pump finds the starting window alone.
    if (scene == "starting") automation::AtPendingEvents(1, photograph);
  } else if (scene == "destination") {
    automation::OnDialog("INSTALL_2", photograph_and(installer::kCancel));
  } else if (scene == "progress") {
    // The count is set up inside dialog 2, after the startup pump has already passed, so that pump
    // does not shift it.
    automation::OnDialog("INSTALL_2", [&](automation::DialogDriver& d) {
      // Pumps: the tree's one directory, then one per file; the fifth finds two files done.
      automation::AtPendingEvents(5, photograph);
      d.Click(installer::kOk);
    });
    automation::OnDialog("INSTALL_8", [](automation::DialogDriver& d) { d.Click(installer::kCancel); });
  } else if (scene == "group") {
    automation::OnDialog("INSTALL_2", proceed);
    // Cancel in dialog 8 ends the run before any group is made in the desktop menu.
    automation::OnDialog("INSTALL_8", photograph_and(installer::kCancel));
  } else if (scene == "disk") {
    automation::OnDialog("INSTALL_2", proceed);
    automation::OnDialog("INSTALL_3", photograph_and(installer::kCancel));
    // The answer has to be queued now, since no code here runs again until the installer returns,
    // apart from the dialog handlers.
    automation::AnswerNextMessageBox(platform::kIdYes);
  } else if (scene == "samename" || scene == "inuse") {
    installer::testing::WriteFile(disk.Dest() + "/a.txt", "an older a\n");
    // An hour's difference puts the existing file well outside the two-second match of
    // SameFileTime.
    fs::last_write_time(disk.Dest() + "/a.txt", fs::last_write_time(disk.Dest() + "/a.txt") - std::chrono::hours(1));
    // The descriptor stays open for the whole run, which keeps the existing file in use; it is
    // closed only after RunInstaller returns.
    if (scene == "inuse") held = ::open((disk.Dest() + "/a.txt").c_str(), O_RDONLY);
    automation::OnDialog("INSTALL_2", proceed);
    automation::OnDialog(scene == "inuse" ? "INSTALL_6" : "INSTALL_5", [&](automation::DialogDriver& d) {
      photograph();
      // The first click picks the choice that leaves the existing file alone, the second closes
      // the dialog with it.
      d.Click(scene == "inuse" ? installer::kInUseSkip : installer::kDoNotInstall);
      d.Click(installer::kOk);
    });
    automation::OnDialog("INSTALL_8", [](automation::DialogDriver& d) { d.Click(installer::kCancel); });
  } else if (scene == "mismatch") {
    fs::copy_file(installer::testing::BuiltInstallerFile("install_program"), disk.Disk(1) + "/prog");
    // The destination gets a different program under the name used on the disk. Dialog 5 is
    // accepted with OK so that the run can go on to the version comparison in dialog 7.
    fs::copy_file(MC_NEWER_VERSION_FILE, disk.Dest() + "/prog");
    automation::OnDialog("INSTALL_2", proceed);
    automation::OnDialog("INSTALL_5", [](automation::DialogDriver& d) { d.Click(installer::kOk); });
    automation::OnDialog("INSTALL_7", photograph_and(installer::kKeepExisting));
    automation::OnDialog("INSTALL_8", [](automation::DialogDriver& d) { d.Click(installer::kCancel); });
  } else {
    std::fprintf(stderr, "install_screenshot: unknown scene %s\n", argv[1]);
    return 2;
  }
  installer::RunInstaller();
  if (held >= 0) ::close(held);
  return saved ? 0 : 1;
}
