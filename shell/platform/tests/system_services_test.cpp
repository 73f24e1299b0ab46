// The services a program asks of the system about itself: its version, its
// file name, one instance per user, libraries loaded by full path; and the
// modeless dialogs of a long step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/dialog.h"
#include "shell/platform/instance_lock.h"
#include "shell/platform/library.h"
#include "shell/platform/message_box.h"
#include "shell/platform/system_info.h"

namespace platform {
namespace {

// Reset runs before and after each test because the scripted settings outlive a fixture object and
// would otherwise reach the next test.
class SystemServices : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
  }
  void TearDown() override { automation::Reset(); }
};

// The real path is kept before the overrides, so the last line proves that Reset brings back that
// same path and not merely some path.
TEST_F(SystemServices, VersionAndModuleNameAnswerUntilReset) {
  EXPECT_EQ(GetVersion().major, 3);
  EXPECT_EQ(GetVersion().minor, 10);
  const std::string real = GetModuleFileName();
  EXPECT_TRUE(std::filesystem::exists(real)) << real;
  automation::SetPlatformVersion(3, 0);
  automation::SetModuleFileName("/disk1/install");
  EXPECT_EQ(GetVersion().minor, 0);
  EXPECT_EQ(GetModuleFileName(), "/disk1/install");
  automation::Reset();
  EXPECT_EQ(GetVersion().minor, 10);
  EXPECT_EQ(GetModuleFileName(), real);
}

TEST_F(SystemServices, OneInstanceHoldsTheLockUntilItEnds) {
  // The lock file is expected inside XDG_RUNTIME_DIR, so the directory has to exist and the
  // variable has to be set before the first Acquire.
  const std::string runtime = ::testing::TempDir() + "platform-lock";
  std::filesystem::create_directories(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  auto first = InstanceLock::Acquire("platform-test");
  ASSERT_TRUE(first);
  EXPECT_TRUE(std::filesystem::exists(runtime + "/platform-test.lock"));
  EXPECT_FALSE(InstanceLock::Acquire("platform-test")) << "a second instance is refused";
  // A different name gets its own lock even while the first is held. The temporary result is
  // released at the end of the statement.
  EXPECT_TRUE(InstanceLock::Acquire("other-program"));
  first.reset();
  EXPECT_TRUE(InstanceLock::Acquire("platform-test")) << "free again once the first ends";
}

TEST_F(SystemServices, LibrariesLoadOnlyByFullPath) {
  int error = 0;
  EXPECT_FALSE(Library::Load("libc.so.6", error)) << "a bare name is never searched for";
  EXPECT_EQ(error, kLibraryFileNotFound);
  EXPECT_FALSE(Library::Load("/no/such/library.so", error));
  EXPECT_EQ(error, kLibraryFileNotFound);
  // A file that exists but holds plain text must give a different error code from a missing one.
  const std::string not_library = ::testing::TempDir() + "not_a_library.so";
  std::FILE* f = std::fopen(not_library.c_str(), "w");
  std::fputs("text", f);
  std::fclose(f);
  EXPECT_FALSE(Library::Load(not_library, error));
  EXPECT_EQ(error, kLibraryBadFormat);
  // The C library, found where this test's own executable maps it.
  std::string libc;
  // The loop does not stop at a match, so the last directory that holds the library wins. With no
  // match the path stays empty and the assertion below ends the test.
  for (const char* dir : {"/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu", "/lib64", "/usr/lib64"})
    if (std::filesystem::exists(std::string(dir) + "/libc.so.6")) libc = std::string(dir) + "/libc.so.6";
  ASSERT_FALSE(libc.empty());
  auto library = Library::Load(libc, error);
  ASSERT_TRUE(library);
  EXPECT_NE(library->GetProcAddress("strlen"), nullptr);
  EXPECT_EQ(library->GetProcAddress("no_such_function_here"), nullptr);
}

const DialogTemplate kProgress = {"PROGRESS_DLG", "Progress", 0, 0, 120, 60, {
    {ControlKind::kStatic, 100, "", 8, 8, 100, 9},
    {ControlKind::kFrame, -1, "", 8, 20, 100, 12},
    {ControlKind::kButton, 2, "Cancel", 35, 40, 50, 14},
}};

struct Cancelling : DialogHandler {
  int clicks = 0;
  // The comparison adds 1 only for a click on button 2, the Cancel button of kProgress; other
  // commands add 0.
  void OnCommand(Dialog&, int id, DialogNotification n) override { clicks += id == 2 && n == DialogNotification::kClicked; }
};

TEST_F(SystemServices, ModelessDialogIsFoundWhileOpenAndActedOnAtAPendingEventsCall) {
  Cancelling handler;
  {
    auto progress = ModelessDialog::Create(kProgress, nullptr, handler);
    progress->Show(false);
    EXPECT_FALSE(progress->IsVisible());
    progress->Show(true);
    EXPECT_TRUE(progress->IsVisible());
    ASSERT_EQ(automation::FindModelessDialog("PROGRESS_DLG"), &progress->dialog());
    // These are the edges of the template's frame control: 8 + 100 = 108 and 20 + 12 = 32. The
    // result must be wider than 100, which shows that dialog units were scaled to pixels.
    const Rect meter = progress->dialog().MapDialogRect({8, 20, 108, 32});
    EXPECT_GT(meter.Width(), 100);
    progress->dialog().InvertRect(meter);
    progress->dialog().InvertRect(meter);
    // The action is set for the second ProcessPendingEvents call from here, so the count is still
    // 0 after the first. It looks the dialog up by name when it runs instead of holding a pointer.
    automation::AtPendingEvents(2, [] { automation::DialogDriver(*automation::FindModelessDialog("PROGRESS_DLG")).Click(2); });
    ProcessPendingEvents();
    EXPECT_EQ(handler.clicks, 0);
    ProcessPendingEvents();
    EXPECT_EQ(handler.clicks, 1) << "the second call acts first";
  }
  EXPECT_EQ(automation::FindModelessDialog("PROGRESS_DLG"), nullptr) << "gone once destroyed";
  MessageBeep();
  EXPECT_EQ(automation::Beeps(), 1);
}

}  // namespace
}  // namespace platform
