// The screen-saver switch without a session bus and against a screen-saver
// service on a private bus, and the wallpaper setting of the user profile.
#include "shell/platform/screen_saver.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "shell/platform/profile.h"

#include "shell/platform/tests/environment_override.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::EnvironmentOverride;

// Creates a directory unique to the run: mkdtemp overwrites the six X's in place, so the pattern
// has to be a modifiable string. On failure the result is an empty path, which callers must rule
// out before they build paths from it.
fs::path MakeTemporaryDirectory(const char* prefix) {
  std::string pattern =
      (fs::path(::testing::TempDir()) / (std::string(prefix) + "_XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// Takes the time on the steady clock, so a change of the wall clock during the call cannot distort
// it. Fractions of a millisecond are cut off.
template <typename Call>
std::chrono::milliseconds Duration(Call call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start);
}

TEST(ScreenSaverTest, WithoutASessionBusItIsInactiveAtOnce) {
  struct Case {
    std::optional<std::string> bus_address, runtime_directory;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {std::nullopt, "/nonexistent-runtime"},
      {"unix:path=/nonexistent/bus", std::nullopt},
      {"garbage", std::nullopt},
  };
  // Outlives the single cases; each pass sets both variables, so nothing of the previous case
  // lingers.
  EnvironmentOverride environment;
  for (const Case& c : cases) {
    environment.Set("DBUS_SESSION_BUS_ADDRESS", c.bus_address);
    environment.Set("XDG_RUNTIME_DIR", c.runtime_directory);
    const std::string input = "DBUS_SESSION_BUS_ADDRESS=" + c.bus_address.value_or("(unset)") +
                              " XDG_RUNTIME_DIR=" + c.runtime_directory.value_or("(unset)");
    const auto duration = Duration([&] {
      EXPECT_FALSE(IsScreenSaveActive()) << input;
      EXPECT_FALSE(SetScreenSaveActive(false)) << input;
      EXPECT_FALSE(IsScreenSaveActive()) << input;
      EXPECT_TRUE(SetScreenSaveActive(true)) << input << ": nothing to switch back on";
    });
    // Guards against the bus library's autolaunch and its 25-second timeout,
    // with room for a loaded machine.
    EXPECT_LT(duration.count(), 2000) << input;
  }
}

// org.freedesktop.ScreenSaver as a desktop provides it, recording its calls.
class ScreenSaverService : public QDBusVirtualObject {
 public:
  // Handed out by Inhibit and expected back in UnInhibit.
  static constexpr unsigned kCookie = 7;

  // Runs on the service thread while the test reads the records from its own, hence the lock. The
  // name is recorded before it is examined, so an unexpected method also shows up in Calls();
  // false tells Qt that the message was not handled.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    std::lock_guard lock(mutex_);
    const QString method = message.member();
    calls_.push_back(method.toStdString());
    if (method == "GetActive") {
      // The answer is a fixed false, yet the test below expects IsScreenSaveActive() to be true: a
      // saver that is not showing at the moment still counts as switched on.
      connection.send(message.createReply(false));
    } else if (method == "Inhibit") {
      application_ = message.arguments().value(0).toString().toStdString();
      connection.send(message.createReply(QVariant::fromValue(kCookie)));
    } else if (method == "UnInhibit") {
      released_cookie_ = message.arguments().value(0).toUInt();
      connection.send(message.createReply());
    } else {
      return false;
    }
    return true;
  }
  QString introspect(const QString&) const override { return {}; }

  std::vector<std::string> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::string Application() {
    std::lock_guard lock(mutex_);
    return application_;
  }
  std::optional<unsigned> ReleasedCookie() {
    std::lock_guard lock(mutex_);
    return released_cookie_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::string application_;
  // Empty until UnInhibit arrives, which tells "not released" apart from any cookie value, zero
  // included.
  std::optional<unsigned> released_cookie_;
};

class PrivateSessionBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = MakeTemporaryDirectory("session_bus");
    ASSERT_FALSE(directory_.empty());
    const std::string socket = (directory_ / "bus").string();
    address_ = "unix:path=" + socket;
    // With --nofork the daemon stays the child process that TearDown terminates.
    daemon_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile",
                                  QString::fromStdString("--address=" + address_)});
    if (!daemon_.waitForStarted(5000)) GTEST_SKIP() << "dbus-daemon cannot be started";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A started process is not yet a listening one, so this polls for the socket file every 10 ms,
    // for at most five seconds.
    while (!fs::exists(socket) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(socket));

    // The service lives on a thread of its own so that it can answer while the test's thread is
    // blocked in a call to it.
    service_thread_.start();
    service_.moveToThread(&service_thread_);
    QDBusConnection service_bus =
        QDBusConnection::connectToBus(QString::fromStdString(address_), "test-screen-saver");
    ASSERT_TRUE(service_bus.isConnected());
    ASSERT_TRUE(service_bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &service_));
    ASSERT_TRUE(service_bus.registerService("org.freedesktop.ScreenSaver"));
    // Set last, when the name is already registered, so the code under test cannot meet the bus
    // without its service.
    environment_.Set("DBUS_SESSION_BUS_ADDRESS", address_);
  }
  // Also runs after a skipped or failed SetUp. The connection goes first so that no further
  // message reaches the service, then the thread ends before the members are destroyed, and the
  // daemon stops before its directory is removed.
  void TearDown() override {
    QDBusConnection::disconnectFromBus("test-screen-saver");
    service_thread_.quit();
    service_thread_.wait();
    daemon_.terminate();
    daemon_.waitForFinished(5000);
    fs::remove_all(directory_);
  }

  EnvironmentOverride environment_;
  fs::path directory_;
  std::string address_;
  QProcess daemon_;
  QThread service_thread_;
  ScreenSaverService service_;
};

// Six calls lead to four messages: while the switch is off, the state is answered without asking
// the service, and switching off again sends no second Inhibit. GetActive is sent only by the
// first and last queries.
TEST_F(PrivateSessionBusTest, SwitchingOffInhibitsTheSaverUntilSwitchedOn) {
  EXPECT_TRUE(IsScreenSaveActive());
  EXPECT_TRUE(SetScreenSaveActive(false));
  EXPECT_FALSE(IsScreenSaveActive());
  EXPECT_TRUE(SetScreenSaveActive(false)) << "already off";
  EXPECT_FALSE(service_.Application().empty());
  EXPECT_FALSE(service_.ReleasedCookie().has_value());
  EXPECT_TRUE(SetScreenSaveActive(true));
  EXPECT_EQ(service_.ReleasedCookie(), ScreenSaverService::kCookie);
  EXPECT_TRUE(IsScreenSaveActive());
  EXPECT_EQ(service_.Calls(),
            (std::vector<std::string>{"GetActive", "Inhibit", "UnInhibit", "GetActive"}));
}

TEST(WallpaperTest, SettingTheWallpaperWritesTheUserProfile) {
  const fs::path directory = MakeTemporaryDirectory("wallpaper");
  ASSERT_FALSE(directory.empty());
  EnvironmentOverride environment;
  environment.Set("MCSUITE_CONFIG_DIR", directory.string());
  EXPECT_EQ(GetProfileString("Desktop", "Wallpaper", "(None)", 256), "(None)");
  ASSERT_TRUE(SetDeskWallpaper("clouds.bmp"));
  // The lower-case names must find the entry written as Desktop/Wallpaper, and the next value
  // shows that non-ASCII text survives the round trip.
  EXPECT_EQ(GetProfileString("desktop", "wallpaper", "(None)", 256), "clouds.bmp");
  ASSERT_TRUE(SetDeskWallpaper("(なし)"));
  EXPECT_EQ(GetProfileString("Desktop", "Wallpaper", "", 256), "(なし)");
  fs::remove_all(directory);
}

}  // namespace
}  // namespace platform
