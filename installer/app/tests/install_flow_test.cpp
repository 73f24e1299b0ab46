// The installer driven as a user drives it, from a test disk into temporary
// XDG directories.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "installer/app/install_dialogs.h"
#include "installer/app/install_strings.h"
#include "installer/app/run_installer.h"
#include "installer/app/tests/test_disk.h"
#include "shell/platform/automation.h"
#include "shell/platform/instance_lock.h"
#include "shell/platform/system_info.h"
#include "shell/platform/system_metrics.h"

namespace installer {
namespace {

namespace automation = platform::automation;
namespace fs = std::filesystem;
using automation::DialogDriver;
using testing::ReadFile;
using testing::TestDisk;
using testing::WriteFile;

// Builds a complete script with CRLF line ends. `files` fills the [Files] section. `extra` follows
// the first item of [PM Info], so plain lines in it are further menu items, while text that starts
// with a section head opens another section. Destination directory 1 is the root itself and 2 is
// "data" below it; ten kilobytes of space are asked for.
std::string Script(const std::string& dest, const std::string& files, const std::string& extra = "") {
  return "[App]\r\nAppName=Monte Carlo Suite\r\nDefDir=" + dest +
         "\r\nSpaceNeeded=10\r\nDefPMGroup=MCSUITE.GRP,Monte Carlo Suite\r\n"
         "[Disks]\r\n1=Disk 1\r\n2=Disk 2\r\n[SrcDirs]\r\n1=.\r\n[DstDirs]\r\n1=.\r\n2=data\r\n[Files]\r\n" +
         files + "[PM Info]\r\nprog,Program, second field\r\n" + extra + "[End]\r\n";
}

// The source reads disk-directory:name and the target directory:name. "1-1:aw_data,2:aw_data"
// therefore takes aw_data from disk 1, source directory 1, and puts it in "data" under the
// destination.
const std::string kTwoFiles = "The program,1-1:prog,1:prog,N\r\nIts data,1-1:aw_data,2:aw_data,N\r\n";

// Each test queues its answers first, then calls RunInstaller, which runs to its end while the
// queued handlers act on the dialogs, and last checks the recorded dialogs, messages and files.
// Several handlers for one dialog name answer its successive showings in the order they were
// queued.
class InstallFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    // Dialogs, message boxes and beeps are recorded process-wide, so without a reset the counts of
    // one test would run on into the next.
    automation::Reset();
  }
  // A disk with the two files, the installer appearing to run from it.
  std::unique_ptr<TestDisk> MakeDisk(const std::string& files = kTwoFiles) {
    auto disk = std::make_unique<TestDisk>();
    // The script proposes the disk's own temporary destination, so a test that only accepts dialog
    // 2 installs there. Both files lie on disk 1; a test that needs disk 2 moves or adds files
    // itself and passes its own file lines.
    disk->WriteScript(Script(disk->Dest(), files));
    WriteFile(disk->Disk(1) + "/prog", "#!/bin/sh\necho program\n");
    WriteFile(disk->Disk(1) + "/aw_data", "1 1.008\n");
    return disk;
  }
  static void Continue() {
    automation::OnDialog("INSTALL_13", [](DialogDriver& d) { d.Click(kContinue); });
  }
  static void AcceptDestination() {
    automation::OnDialog("INSTALL_2", [](DialogDriver& d) { d.Click(kOk); });
  }
  static std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const auto& box : automation::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }
  // Every path below `root`, sorted.
  static std::vector<std::string> Tree(const std::string& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) paths.push_back(entry.path().string());
    // Directory iteration has no fixed order; sorting lets two listings be compared with ==.
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  // Builds the expected text from the installer's own string table, so the tests check which
  // message appears and with what arguments, not its wording.
  static std::string Message(int id, std::initializer_list<std::string_view> arguments = {}) {
    return FormatMessage(LoadString(id), arguments);
  }
};

TEST_F(InstallFlow, CompleteInstallationBootstrapsTheLibrariesCopiesTheFilesAndMakesTheGroup) {
  auto disk = MakeDisk();
  Continue();
  std::string proposed;
  // Longer than the 65 characters of the classic field.
  const std::string dest = disk->Dest() + "/a-directory-whose-path-is-longer-than-sixty-five-characters";
  // The installer makes the destination itself but not a missing parent, so the directory above
  // `dest` has to exist beforehand.
  fs::create_directories(disk->Dest());
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    // Centred across the screen, its top at a third of the height left
    // (placed before the window frame is known, so to within its width).
    const platform::Rect frame = d.dialog().WindowRect();
    const int screen_width = platform::GetSystemMetrics(platform::SystemMetric::kCxScreen);
    const int screen_height = platform::GetSystemMetrics(platform::SystemMetric::kCyScreen);
    EXPECT_NEAR(frame.left, (screen_width - frame.Width()) / 2, 4);
    // A window 300 high on a screen 1080 high belongs at (1080 - 300) / 3 = 260, and 256 to 264
    // pass.
    EXPECT_NEAR(frame.top, (screen_height - frame.Height()) / 3, 4);
    proposed = d.Text(kDestinationField);
    d.Paste(kDestinationField, dest);
    d.Click(kOk);
  });
  std::string group;
  automation::OnDialog("INSTALL_8", [&](DialogDriver& d) {
    group = d.Text(kGroupField);
    // The comma shows that the typed title is taken whole, unlike the script's comma-separated
    // fields. The file names checked below stay "mcsuite-mcsuite" although the title has changed.
    d.Paste(kGroupField, "Suite, tested");
    d.Click(kOk);
  });
  EXPECT_EQ(RunInstaller(), 0);

  EXPECT_EQ(proposed, disk->Dest());
  EXPECT_EQ(group, "Monte Carlo Suite");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Message(kBeforeGroup), Message(kInstalledWithGroup)}));
  // Guards the premise of the test: with a short temporary path the long-destination case would
  // not be exercised.
  ASSERT_GT(dest.size(), 65u);
  EXPECT_EQ(ReadFile(dest + "/prog"), ReadFile(disk->Disk(1) + "/prog"));
  EXPECT_EQ(ReadFile(dest + "/data/aw_data"), "1 1.008\n");
  EXPECT_TRUE(fs::exists(disk->Shared() + "/ver.so")) << "the version library was expanded into the shared directory";
  EXPECT_TRUE(fs::exists(disk->Shared() + "/lzexpand.so"));

  const std::string entry = disk->DataHome() + "/applications/mcsuite-mcsuite-prog.desktop";
  const std::string text = ReadFile(entry);
  // The newline in the search text matters: the script's item is "Program, second field", and only
  // its first field may reach the name.
  EXPECT_NE(text.find("Name=Program\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Exec=" + dest + "/prog\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Path=" + dest + "\n"), std::string::npos) << text;
  const auto validate = testing::RunCommand("desktop-file-validate " + testing::Quoted(entry));
  EXPECT_EQ(validate.status, 0) << validate.output;
  EXPECT_NE(ReadFile(disk->DataHome() + "/desktop-directories/mcsuite-mcsuite.directory").find("Name=Suite, tested"),
            std::string::npos);
}

TEST_F(InstallFlow, OldPlatformAndSecondCopyEndAtOnce) {
  auto disk = MakeDisk();
  automation::SetPlatformVersion(3, 0);
  RunInstaller();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The version of Windows is older than 3.1."});
  EXPECT_TRUE(automation::Dialogs().empty());

  automation::SetPlatformVersion(3, 10);
  automation::AnswerNextMessageBox(platform::kIdOk);
  // The lock carries the name the installer itself uses and is held until the end of the test, so
  // the second run meets a copy that seems to be running already.
  const auto other = platform::InstanceLock::Acquire("mcsuite-install");
  ASSERT_TRUE(other);
  RunInstaller();
  // There is no reset between the two runs, so the one box is still the version message of the
  // first.
  EXPECT_EQ(automation::MessageBoxes().size(), 1u) << "a second copy ends without a message";
  EXPECT_TRUE(automation::Dialogs().empty());
}

TEST_F(InstallFlow, MissingLibrariesAndBadScriptAreReported) {
  {
    auto disk = MakeDisk();
    // No answer for dialog 13 is queued, because a missing library must end the run before any
    // dialog appears.
    fs::remove(disk->Disk(1) + "/lzexpand.so");
    RunInstaller();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Message(kCannotInitialize)});
  }
  // A refused script is reported, before anything is made in the destination
  // or left on the disk (the libraries are set up before the script is read).
  using namespace std::string_literals;
  // The s suffix keeps the whole literal with its embedded zero character; as a plain C string it
  // would end there. The zero follows ".." once in a destination directory, given in a second
  // [DstDirs] section, and once in a file's destination name. The first script has section heads
  // but no keys.
  const std::string kRefused[] = {
      "[App]\r\n[PM  Info]\r\n[End]\r\n",
      Script("DEST", kTwoFiles, "[DstDirs]\r\n3=..\0\r\n"s),
      Script("DEST", "The program,1-1:prog,1:..\0,N\r\n"s),
  };
  for (const std::string& script : kRefused) {
    automation::Reset();
    auto disk = MakeDisk();
    std::string text = script;
    // The destination is known only once the disk exists, so the placeholder is replaced here. The
    // first script has none and is written as it stands.
    if (const std::size_t at = text.find("DEST"); at != std::string::npos) text.replace(at, 4, disk->Dest());
    disk->WriteScript(text);
    // Taken after the script is written and before the run, so that any difference afterwards
    // comes from the installer.
    const std::vector<std::string> before = Tree(disk->Disk(1));
    Continue();
    RunInstaller();
    ASSERT_EQ(automation::Dialogs().size(), 1u) << "dialog 13 comes first";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Message(kScriptNotFound, {disk->Disk(1) + "/INSTALL.INF"})});
    EXPECT_EQ(Tree(disk->Disk(1)), before);
    EXPECT_FALSE(fs::exists(disk->Dest()));
    for (const std::string& path : Tree(disk->Root())) EXPECT_EQ(path.find("~inst_"), std::string::npos) << path;
  }
}

TEST_F(InstallFlow, SpaceTreeAndPathProblemsReturnToTheDestinationDialog) {
  auto disk = MakeDisk();
  Continue();
  const std::string too_long = "/" + std::string(4050, 'x');  // fits the field, not the limit
  const std::string no_parent = disk->Root() + "/missing/dest";
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    d.Paste(kDestinationField, too_long);
    d.Click(kOk);
  });
  // Nothing is pasted here, yet the space message below names the proposed destination: the path
  // refused before it does not stay in the field.
  automation::OnDialog("INSTALL_2", [](DialogDriver& d) { d.Click(kOk); });  // not enough space (stubbed)
  automation::OnDialog("INSTALL_2", [&](DialogDriver& d) {
    d.Paste(kDestinationField, no_parent);
    d.Click(kOk);
  });
  automation::OnDialog("INSTALL_2", [](DialogDriver& d) {
    d.Paste(kDestinationField, "");
    EXPECT_FALSE(d.IsEnabled(kOk));
    d.Click(kCancel);
  });
  InstallerOptions options;
  int asked = 0;
  // The path that is too long is refused before space is asked about, so the first question
  // belongs to the second showing and gets 9, one short of the script's 10. The next gets exactly
  // 10, which is enough, and the run goes on to fail at the missing parent. The return type is
  // spelled out because the conditional alone yields an int.
  options.free_space_k = [&](const std::string&) -> std::optional<std::uint64_t> { return ++asked == 1 ? 9 : 10; };
  RunInstaller(options);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Message(kPathTooLong, {too_long}),
                                                      Message(kNotEnoughSpace, {disk->Dest(), "9", "10"}),
                                                      Message(kCannotCreateDirectory, {no_parent})}));
  EXPECT_FALSE(fs::exists(disk->Dest()));
}

TEST_F(InstallFlow, SameNameDiskPromptAndConfirmedCancelDuringCopying) {
  auto disk = MakeDisk("The program,1-1:prog,1:prog,N\r\nIts data,2-1:aw_data,2:aw_data,N\r\n"
                       "More data,1-1:more,2:more,N\r\n");
  // The third file is listed for disk 1 but exists only on disk 2. It can be copied only if the
  // path typed at the prompt stays in use, and a second prompt would find no answer queued.
  fs::rename(disk->Disk(1) + "/aw_data", disk->Disk(2) + "/aw_data");
  WriteFile(disk->Disk(2) + "/more", "more\n");
  fs::create_directories(disk->Dest());
  WriteFile(disk->Dest() + "/prog", "kept\n");
  Continue();
  AcceptDestination();
  automation::OnDialog("INSTALL_5", [](DialogDriver& d) {
    // Overwriting is the preset choice, so a plain OK in dialog 5 replaces the file, as the other
    // tests rely on.
    EXPECT_TRUE(d.IsChecked(kOverwrite));
    d.Click(kDoNotInstall);
    d.Click(kOk);
  });
  automation::OnDialog("INSTALL_3", [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(kDiskLabel), "Disk 2");
    d.Paste(kDiskPathField, disk->Disk(2));
    d.Click(kOk);
  });
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kOk); });
  RunInstaller();
  EXPECT_EQ(ReadFile(disk->Dest() + "/prog"), "kept\n");
  EXPECT_EQ(ReadFile(disk->Dest() + "/data/aw_data"), "1 1.008\n");
  EXPECT_EQ(ReadFile(disk->Dest() + "/data/more"), "more\n") << "later files come from the path typed";
  EXPECT_FALSE(fs::exists(disk->DataHome() + "/applications/mcsuite-mcsuite-prog.desktop"))
      << "the item of a skipped file is skipped";

  // Cancel confirmed while the second file is copied: message 1005, the first file stays.
  automation::Reset();
  auto second = MakeDisk();
  Continue();
  automation::OnDialog("INSTALL_2", [](DialogDriver& d) {
    // Pumps: the tree's two directories, then the first and the second file.
    automation::AtPendingEvents(4, [] {
      platform::Dialog* progress = automation::FindModelessDialog("INSTALL_4");
      ASSERT_NE(progress, nullptr);
      // The answer must be queued before the click, since Cancel opens the confirmation at once.
      automation::AnswerNextMessageBox(platform::kIdYes);
      DialogDriver(*progress).Click(kCancel);
    });
    d.Click(kOk);
  });
  RunInstaller();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Message(kConfirmCancel), Message(kNotInstalled)}));
  EXPECT_TRUE(fs::exists(second->Dest() + "/prog"));
  EXPECT_FALSE(fs::exists(second->Dest() + "/data/aw_data"));
}

TEST_F(InstallFlow, WriteProtectedAndNewerFilesAreAsked) {
  // The two files take different paths through the checks: "prog" is write protected, and "ver"
  // has a version resource to compare. The queued answers follow the order of these lines.
  auto disk = MakeDisk("The program,1-1:prog,1:prog,N\r\nInstaller,1-1:ver,1:ver,N\r\n");
  fs::copy_file(testing::BuiltInstallerFile("install_program"), disk->Disk(1) + "/ver");
  fs::create_directories(disk->Dest());
  WriteFile(disk->Dest() + "/prog", "old\n");
  ::chmod((disk->Dest() + "/prog").c_str(), 0444);
  fs::copy_file(MC_NEWER_VERSION_FILE, disk->Dest() + "/ver");
  Continue();
  AcceptDestination();
  automation::OnDialog("INSTALL_5", [](DialogDriver& d) { d.Click(kOk); });  // overwrite prog
  automation::AnswerNextMessageBox(platform::kIdRetry);                       // 1021, still protected
  automation::AnswerNextMessageBox(platform::kIdIgnore);                      // 1021 again
  automation::OnDialog("INSTALL_5", [](DialogDriver& d) { d.Click(kOk); });  // overwrite ver
  std::vector<std::string> existing, fresh;
  automation::OnDialog("INSTALL_7", [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(kMismatchReason), "The new file is older than the existing file.");
    platform::Dialog& dialog = d.dialog();
    for (int i = 0; i < dialog.Count(kExistingList); ++i) existing.push_back(dialog.ItemString(kExistingList, i));
    for (int i = 0; i < dialog.Count(kNewList); ++i) fresh.push_back(dialog.ItemString(kNewList, i));
    // Selects in one list and reads the other, so the selection must have been carried over; the
    // fourth row has to exist in both.
    d.Select(kNewList, 3);
    EXPECT_EQ(dialog.CurrentSelection(kExistingList), 3) << "the lists select together";
    d.Click(kInstallNew);
  });
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kCancel); });
  RunInstaller();
  // Both boxes belong to the write-protected file, one for Retry and one for Ignore. The message
  // before the group follows only an OK in dialog 8, so Cancel adds none.
  ASSERT_EQ(automation::MessageBoxes().size(), 2u) << "Cancel in dialog 8 ends without a message";
  for (const auto& box : automation::MessageBoxes()) {
    EXPECT_EQ(box.text, "The existing file is write protected.");
    EXPECT_EQ(box.style.buttons, platform::MessageButtons::kAbortRetryIgnore);
  }
  EXPECT_EQ(ReadFile(disk->Dest() + "/prog"), "old\n");
  ASSERT_GE(existing.size(), 2u);
  EXPECT_EQ(existing[0], "File version:\t1.2.3.4");
  EXPECT_EQ(fresh[0], "File version:\t1.0.0.0");
  // The existing file was the newer one, so equality with the disk's copy proves that the choice
  // in dialog 7 was carried out.
  EXPECT_EQ(ReadFile(disk->Dest() + "/ver"), ReadFile(disk->Disk(1) + "/ver")) << "installed new file";
  for (const auto& entry : fs::directory_iterator(disk->Dest()))
    EXPECT_EQ(entry.path().filename().string().find("~inst_"), std::string::npos) << "no temporary copy is left";
}

TEST_F(InstallFlow, CancelAtTheDiskPromptIsConfirmedAndEndsWithMessage1005) {
  // The only file is on disk 2, so the prompt comes straight after the tree is made. The file
  // itself does not exist, as no copy is ever reached.
  auto disk = MakeDisk("Its data,2-1:elsewhere,2:aw_data,N\r\n");
  Continue();
  AcceptDestination();
  automation::OnDialog("INSTALL_3", [](DialogDriver& d) {
    d.Paste(kDiskPathField, "");
    EXPECT_FALSE(d.IsEnabled(kOk));
    d.Click(kCancel);
  });
  // Answers to message boxes are used in order: No brings the prompt back, and Yes at its second
  // showing ends the installation.
  automation::AnswerNextMessageBox(platform::kIdNo);
  automation::OnDialog("INSTALL_3", [](DialogDriver& d) { d.Click(kCancel); });
  automation::AnswerNextMessageBox(platform::kIdYes);
  RunInstaller();
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{Message(kConfirmCancel), Message(kConfirmCancel), Message(kNotInstalled)}));
  EXPECT_EQ(automation::Beeps(), 2) << "the disk prompt beeps each time";
}

TEST_F(InstallFlow, AnEntryTheMenuRefusesEndsTheGroupWithMessage1007) {
  auto disk = MakeDisk();
  // An item text with a tab inside is no valid entry name; the item after it is not sent.
  const std::string script = Script(disk->Dest(), kTwoFiles, "aw_data,Data\tfile\r\nprog,Again\r\n");
  disk->WriteScript(script);
  Continue();
  AcceptDestination();
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kOk); });
  RunInstaller();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Message(kBeforeGroup), Message(kInstalledWithoutGroup)}));
  EXPECT_TRUE(fs::exists(disk->DataHome() + "/applications/mcsuite-mcsuite-prog.desktop")) << "the first item was made";
  EXPECT_FALSE(fs::exists(disk->DataHome() + "/applications/mcsuite-mcsuite-aw-data.desktop"));
  // The third item is for "prog" again and would write the same entry file with Name=Again. The
  // old name still standing shows that it was never sent.
  EXPECT_NE(ReadFile(disk->DataHome() + "/applications/mcsuite-mcsuite-prog.desktop").find("Name=Program\n"),
            std::string::npos)
      << "the item after the refused one was not sent";
}

TEST_F(InstallFlow, ExitIsConfirmedAndAnExistingSharedLibraryIsKept) {
  auto disk = MakeDisk();
  fs::create_directories(disk->Shared());
  // The disk has its own lzexpand.so, so the text is unchanged only if the installer leaves an
  // existing shared library alone.
  WriteFile(disk->Shared() + "/lzexpand.so", "a newer library\n");
  int shown = 0;
  automation::OnDialog("INSTALL_13", [&](DialogDriver& d) { ++shown, d.Click(kExit); });
  // Cancel declines the exit, and dialog 13 comes again. The second confirmation is left to the
  // driver's default answer, after which the run ends.
  automation::AnswerNextMessageBox(platform::kIdCancel);  // "Do you really exit?"
  automation::OnDialog("INSTALL_13", [&](DialogDriver& d) { ++shown, d.Click(kExit); });
  RunInstaller();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Do you really exit?", "Do you really exit?"}));
  EXPECT_EQ(ReadFile(disk->Shared() + "/lzexpand.so"), "a newer library\n");
  // The user left at dialog 13, so the libraries must have been set up before it.
  EXPECT_TRUE(fs::exists(disk->Shared() + "/ver.so"));
}

TEST_F(InstallFlow, CancelWhileTheTreeIsMadeReturnsToTheDestinationAndNoFilesFinishAtOnce) {
  auto disk = MakeDisk("");
  Continue();
  automation::OnDialog("INSTALL_2", [](DialogDriver& d) {
    // The first pump falls within the making of the directories, before any file. A confirmed
    // cancel there leads back to dialog 2, whose second showing is answered by AcceptDestination
    // below.
    automation::AtPendingEvents(1, [] {
      automation::AnswerNextMessageBox(platform::kIdYes);
      DialogDriver(*automation::FindModelessDialog("INSTALL_4")).Click(kCancel);
    });
    d.Click(kOk);
  });
  AcceptDestination();
  bool group_asked = false;
  automation::OnDialog("INSTALL_8", [&](DialogDriver& d) {
    group_asked = true;
    d.Click(kCancel);
  });
  RunInstaller();
  ASSERT_GE(automation::Dialogs().size(), 4u);
  EXPECT_EQ(automation::Dialogs()[1].name, "INSTALL_2");
  EXPECT_EQ(automation::Dialogs()[2].name, "INSTALL_2") << "back to the destination after the cancel";
  EXPECT_TRUE(group_asked) << "a script without files goes straight on to the group";
  // A cancel during the tree gives only the confirmation; message 1005 belongs to a cancel during
  // copying.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{Message(kConfirmCancel)});
}

TEST_F(InstallFlow, FileOfARunningProgramIsAskedForOrSkippedWhenItIsTheSame) {
  auto disk = MakeDisk("The program,1-1:prog,1:prog,N\r\nIts data,1-1:aw_data,2:aw_data,N\r\n");
  fs::create_directories(disk->Dest() + "/data");
  fs::copy_file("/bin/sleep", disk->Dest() + "/prog");
  // The time stamp is moved so that this file differs from the one on the disk. An equal stamp
  // would count as the same file and be skipped without dialog 6.
  fs::last_write_time(disk->Dest() + "/prog", fs::last_write_time(disk->Dest() + "/prog") - std::chrono::hours(1));
  // The shell puts the program in the background and prints its process number, the first line of
  // the output. Its own output goes to /dev/null so that it does not mix with that number.
  const auto running = testing::RunCommand(testing::Quoted(disk->Dest() + "/prog") + " 30 >/dev/null 2>&1 & echo $!");
  const std::string pid = running.output.substr(0, running.output.find('\n'));
  // The data file is open in this process and carries the source's time stamp.
  WriteFile(disk->Dest() + "/data/aw_data", "same time\n");
  // The stamps are equal but the contents differ, so the old text surviving the run shows that the
  // file was skipped and not copied again.
  fs::last_write_time(disk->Dest() + "/data/aw_data", fs::last_write_time(disk->Disk(1) + "/aw_data"));
  std::FILE* held = std::fopen((disk->Dest() + "/data/aw_data").c_str(), "r");
  Continue();
  AcceptDestination();
  std::string shown_path;
  automation::OnDialog("INSTALL_6", [&](DialogDriver& d) {
    shown_path = d.Text(kInUsePath);
    EXPECT_TRUE(d.IsChecked(kInUseRetry));
    // kill returns before the process is gone, so the loop waits until kill -0 no longer finds it.
    // Clicking OK earlier could meet the file still in use and bring dialog 6 up again, with no
    // answer queued.
    testing::RunCommand("kill " + pid + "; while kill -0 " + pid + " 2>/dev/null; do sleep 0.05; done");
    d.Click(kOk);  // attempt again: the program has ended
  });
  automation::OnDialog("INSTALL_5", [](DialogDriver& d) { d.Click(kOk); });  // the file is still there
  automation::OnDialog("INSTALL_8", [](DialogDriver& d) { d.Click(kCancel); });
  RunInstaller();
  // Kept open for the whole run, since the skip is tested on a file in use.
  std::fclose(held);
  EXPECT_EQ(shown_path, disk->Dest() + "/prog");
  EXPECT_TRUE(ReadFile(disk->Dest() + "/prog") == ReadFile(disk->Disk(1) + "/prog")) << "installed once it ended";
  EXPECT_EQ(ReadFile(disk->Dest() + "/data/aw_data"), "same time\n") << "skipped silently";
  // Dialogs 13, 2, 6, 5 and 8; a question about the data file would make six.
  EXPECT_EQ(automation::Dialogs().size(), 5u) << "no dialog for the data file";
  EXPECT_EQ(automation::Beeps(), 2) << "dialogs 6 and 5 beep";
}

}  // namespace
}  // namespace installer
