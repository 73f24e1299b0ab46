#include "shell/platform/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QVariant>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "shell/platform/profile.h"

namespace platform {
namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kObjectPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kConnectionName = "mcsuite-screen-saver";
constexpr int kCallTimeoutMilliseconds = 1000;

// Held while this program keeps the screen saver switched off.
std::optional<std::uint32_t>& InhibitionCookie() {
  static std::optional<std::uint32_t> cookie;
  return cookie;
}

// The session bus's address from the environment, or from the runtime
// directory's socket. Nothing when there is no bus to reach: letting the
// D-Bus library look further would start one, which is slow.
std::optional<QString> SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return QString::fromLocal8Bit(address);
  }
  const char* runtime_directory = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime_directory || !*runtime_directory) return std::nullopt;
  const QString socket = QFile::decodeName(runtime_directory) + QStringLiteral("/bus");
  if (!QFile::exists(socket)) return std::nullopt;
  return QStringLiteral("unix:path=") + socket;
}

std::optional<QDBusMessage> CallScreenSaver(const char* method, const QVariantList& arguments) {
  const std::optional<QString> address = SessionBusAddress();
  if (!address) return std::nullopt;
  QDBusConnection bus = QDBusConnection::connectToBus(*address, kConnectionName);
  if (!bus.isConnected()) {
    // Forget the failed connection so that a later call tries again.
    QDBusConnection::disconnectFromBus(kConnectionName);
    return std::nullopt;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kObjectPath, kService, method);
  call.setArguments(arguments);
  QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMilliseconds);
  if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  return reply;
}

}  // namespace

bool IsScreenSaveActive() {
  if (InhibitionCookie()) return false;
  // GetActive tells whether the saver is showing right now; that the service
  // answers at all is what says there is a screen saver to switch off.
  return CallScreenSaver("GetActive", {}).has_value();
}

bool SetScreenSaveActive(bool active) {
  std::optional<std::uint32_t>& cookie = InhibitionCookie();
  if (active) {
    if (!cookie) return true;
    const bool released = CallScreenSaver("UnInhibit", {QVariant::fromValue(*cookie)}).has_value();
    // A service that no longer answers has dropped the inhibition with it.
    cookie.reset();
    return released;
  }
  if (cookie) return true;
  const std::optional<QDBusMessage> reply = CallScreenSaver(
      "Inhibit",
      {QCoreApplication::applicationName(), QStringLiteral("Switched off while the program runs")});
  if (!reply || reply->arguments().isEmpty()) return false;
  cookie = reply->arguments().constFirst().toUInt();
  return true;
}

bool SetDeskWallpaper(std::string_view file_name) {
  return WriteProfileString("Desktop", "Wallpaper", file_name);
}

}  // namespace platform
