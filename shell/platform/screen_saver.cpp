#include "shell/platform/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <QDBusMessage>
#include <QFile>
#include <QVariant>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "shell/platform/profile.h"

// Xlib's macros clash with Qt's names: after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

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

// Without the service, the X server's own screen saver: its display when the
// program runs on X and the server has the screen-saver extension.
Display* ScreenSaverDisplay() {
  auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  int event_base = 0, error_base = 0;
  if (display == nullptr || !XScreenSaverQueryExtension(display, &event_base, &error_base)) return nullptr;
  return display;
}

// The X screen saver is suspended by this program; the server lifts the
// suspension itself should the program end without doing so.
bool& XSuspended() {
  static bool suspended = false;
  return suspended;
}

bool XScreenSaverInForce(Display* display) {
  int timeout = 0, interval = 0, prefer_blanking = 0, allow_exposures = 0;
  XGetScreenSaver(display, &timeout, &interval, &prefer_blanking, &allow_exposures);
  return timeout > 0;
}

void SuspendXScreenSaver(Display* display, bool suspend) {
  XScreenSaverSuspend(display, suspend ? True : False);
  XFlush(display);
  XSuspended() = suspend;
}

}  // namespace

bool IsScreenSaveActive() {
  if (InhibitionCookie() || XSuspended()) return false;
  // GetActive tells whether the saver is showing right now; that the service
  // answers at all is what says there is a screen saver to switch off.
  if (CallScreenSaver("GetActive", {}).has_value()) return true;
  Display* display = ScreenSaverDisplay();
  return display != nullptr && XScreenSaverInForce(display);
}

bool SetScreenSaveActive(bool active) {
  std::optional<std::uint32_t>& cookie = InhibitionCookie();
  if (active && XSuspended()) {
    if (Display* display = ScreenSaverDisplay()) SuspendXScreenSaver(display, false);
    XSuspended() = false;
    return true;
  }
  if (active) {
    if (!cookie) return true;
    const bool released = CallScreenSaver("UnInhibit", {QVariant::fromValue(*cookie)}).has_value();
    // A service that no longer answers has dropped the inhibition with it.
    cookie.reset();
    return released;
  }
  if (cookie || XSuspended()) return true;
  const std::optional<QDBusMessage> reply = CallScreenSaver(
      "Inhibit",
      {QCoreApplication::applicationName(), QStringLiteral("Switched off while the program runs")});
  if (!reply || reply->arguments().isEmpty()) {
    Display* display = ScreenSaverDisplay();
    if (display == nullptr) return false;
    SuspendXScreenSaver(display, true);
    return true;
  }
  cookie = reply->arguments().constFirst().toUInt();
  return true;
}

bool SetDeskWallpaper(std::string_view file_name) {
  return WriteProfileString("Desktop", "Wallpaper", file_name);
}

}  // namespace platform
