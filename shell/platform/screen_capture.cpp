/*
 * Reads pixels, draws inverted lines and follows the mouse over the whole X11 screen, outside the
 * program's own windows. Screen() opens one extra X connection and keeps it with the window that
 * has captured the mouse. While a capture lasts, Pump drains that connection's event queue and
 * hands mouse events to the window's handler in its client coordinates. CheckScreenAccess must
 * answer kAvailable before a capture, a screen copy or simulated input goes ahead. The automation
 * functions fake input with XTest and let each step settle before the next.
 */
#include "shell/platform/screen_capture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "shell/platform/application.h"
#include "shell/platform/clock.h"

// Xlib after Qt: its macros (None, Bool, Status, ...) would spoil Qt's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace platform {
namespace {

// A connection of our own to the X server: the pointer grab, the inverted
// lines and the screen reads all go through it, in order.
struct X11Screen {
  Display* display = nullptr;
  ::Window root = 0;
  GC invert_gc = nullptr;
  QPointer<QSocketNotifier> notifier;  // owned by the application
  // Doubles as the "captured" flag: null means no capture, and Pump then drops what it reads.
  platform::Window* target = nullptr;  // the window the captured mouse reports to
  Point origin;                        // its client origin on the screen at capture

  ~X11Screen() {
    // The notifier watches the connection's descriptor, so it goes before the connection closes.
    // If the application has already destroyed it, the QPointer is null and the delete does
    // nothing.
    delete notifier.data();
    if (display == nullptr) return;
    if (invert_gc != nullptr) XFreeGC(display, invert_gc);
    XCloseDisplay(display);
  }
};

void Pump(X11Screen& x);

// Fifty tries 10 ms apart: a grab that stays blocked is given up after about half a second.
constexpr int kGrabAttempts = 50;
constexpr int kGrabRetryMs = 10;

// Opened on first use, when the program is shown on an X server.
X11Screen* Screen() {
  static std::unique_ptr<X11Screen> screen;
  // A failure is remembered too: after one unsuccessful try, later calls return null without
  // trying again.
  static bool tried = false;
  if (tried) return screen.get();
  tried = true;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  screen = std::make_unique<X11Screen>();
  X11Screen& x = *screen;
  x.display = display;
  x.root = DefaultRootWindow(display);
  XGCValues values;
  // Inverting twice restores the pixels, so the same line drawn again erases itself.
  values.function = GXinvert;
  values.plane_mask = AllPlanes;
  values.subwindow_mode = IncludeInferiors;  // over every window, not under them
  // A line from (0,0) to (3,0) inverts x = 0, 1 and 2, so the next segment can start at (3,0)
  // without inverting that point back.
  values.cap_style = CapNotLast;             // the end point is left alone
  values.line_width = 0;
  x.invert_gc =
      XCreateGC(display, x.root, GCFunction | GCPlaneMask | GCSubwindowMode | GCCapStyle | GCLineWidth, &values);
  // Xlib events do not reach Qt by themselves; this lets Qt's event loop call Pump when the
  // connection has data.
  x.notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, QCoreApplication::instance());
  X11Screen* p = &x;
  QObject::connect(x.notifier.data(), &QSocketNotifier::activated, [p] { Pump(*p); });
  return screen.get();
}

bool IsXWayland(Display* display) {
  int opcode = 0, event = 0, error = 0;
  return XQueryExtension(display, "XWAYLAND", &opcode, &event, &error) != 0;
}

unsigned int CursorShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::kArrow: return XC_left_ptr;
    case Cursor::kWait: return XC_watch;
    case Cursor::kCross: return XC_crosshair;
  }
  return XC_left_ptr;
}

// Pump passes only Button1 and Button3, so whatever is not Button3 is the left button.
MouseButton ButtonOf(unsigned int button) { return button == Button3 ? MouseButton::kRight : MouseButton::kLeft; }

// Hands the captured mouse's events to the window; the rest are dropped.
void Pump(X11Screen& x) {
  while (XPending(x.display) > 0) {
    XEvent event;
    XNextEvent(x.display, &event);
    // Read afresh for each event, because a handler may end the capture while events are still
    // queued.
    platform::Window* target = x.target;
    if (target == nullptr) continue;
    WindowHandler& handler = target->Handler();
    switch (event.type) {
      case ButtonPress:
        // Wheel and middle buttons are ignored. With the origin at (100,50), a press at (130,70)
        // on the screen is reported as (30,20).
        if (event.xbutton.button == Button1 || event.xbutton.button == Button3)
          handler.OnMouseDown(*target, {event.xbutton.x_root - x.origin.x, event.xbutton.y_root - x.origin.y},
                              ButtonOf(event.xbutton.button));
        break;
      case ButtonRelease:
        if (event.xbutton.button == Button1 || event.xbutton.button == Button3)
          handler.OnMouseUp(*target, {event.xbutton.x_root - x.origin.x, event.xbutton.y_root - x.origin.y},
                            ButtonOf(event.xbutton.button));
        break;
      case MotionNotify:
        handler.OnMouseMove(*target, {event.xmotion.x_root - x.origin.x, event.xmotion.y_root - x.origin.y});
        break;
      default: break;
    }
  }
}

// One 8-bit component of a pixel under a visual's mask.
int Component(unsigned long pixel, unsigned long mask) {
  // A zero mask has no lowest set bit to shift to and would make the division below divide by
  // zero.
  if (mask == 0) return 0;
  // For mask 0xF800 the shift is 11 and max is 31, so a field of 31 scales to 255 and one of 16 to
  // 131.
  const int shift = std::countr_zero(mask);
  const unsigned long max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

ScreenAccess CheckScreenAccess() {
  if (QGuiApplication::platformName() == QLatin1String("wayland")) return ScreenAccess::kWayland;
  X11Screen* x = Screen();
  if (x == nullptr) return ScreenAccess::kNoX11Display;
  // An X server inside a Wayland session sees only the X programs' pixels.
  if (IsXWayland(x->display)) return ScreenAccess::kWayland;
  return ScreenAccess::kAvailable;
}

bool CaptureScreenMouse(Window& window, Cursor cursor) {
  if (CheckScreenAccess() != ScreenAccess::kAvailable) return false;
  X11Screen& x = *Screen();
  const ::Cursor shape = XCreateFontCursor(x.display, CursorShapeOf(cursor));
  // The menu that chose the command may still hold the pointer through the
  // program's other connection until its release has reached the server.
  int status = AlreadyGrabbed;
  for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
    // With owner_events False, events over the program's own windows also come to this connection,
    // relative to the root.
    status = XGrabPointer(x.display, x.root, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                          GrabModeAsync, GrabModeAsync, None, shape, CurrentTime);
    // Only a grab held elsewhere is worth waiting for; success or another failure ends the loop.
    if (status != AlreadyGrabbed && status != GrabFrozen) break;
    // Lets Qt handle the menu's closing, which releases the other grab.
    ProcessPendingEvents();
    WaitMilliseconds(kGrabRetryMs);
  }
  // The server keeps the shape for as long as the grab uses it, so our handle can go now.
  XFreeCursor(x.display, shape);
  XFlush(x.display);
  if (status != GrabSuccess) return false;
  x.target = &window;
  x.origin = window.ClientToScreen({0, 0});
  return true;
}

void ReleaseScreenMouse() {
  X11Screen* x = Screen();
  if (x == nullptr || x->target == nullptr) return;
  // Cleared first, so mouse events still queued are dropped rather than delivered after the
  // release.
  x->target = nullptr;
  XUngrabPointer(x->display, CurrentTime);
  XFlush(x->display);
}

bool IsScreenMouseCaptured() {
  const X11Screen* x = Screen();
  return x != nullptr && x->target != nullptr;
}

void InvertScreenLine(Point from, Point to) {
  X11Screen* x = Screen();
  if (x == nullptr || from == to) return;
  XDrawLine(x->display, x->root, x->invert_gc, from.x, from.y, to.x, to.y);
  XFlush(x->display);
}

// The copy always has the size of `rect`, with black where it lies off the screen; nothing is
// returned for an empty rect, no access or a failed read.
std::optional<Surface> CopyScreenRect(const Rect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0 || CheckScreenAccess() != ScreenAccess::kAvailable) return std::nullopt;
  X11Screen& x = *Screen();
  XWindowAttributes root;
  XGetWindowAttributes(x.display, x.root, &root);
  // Only the part on the screen can be read.
  const Rect on_screen{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, root.width),
                       std::min(rect.bottom, root.height)};
  Surface copy(rect.Width(), rect.Height(), kBlack);
  // Wholly off the screen: the black copy is the answer, and XGetImage must not be asked for an
  // empty area.
  if (on_screen.Width() <= 0 || on_screen.Height() <= 0) return copy;
  XSync(x.display, False);
  XImage* image = XGetImage(x.display, x.root, on_screen.left, on_screen.top, static_cast<unsigned>(on_screen.Width()),
                            static_cast<unsigned>(on_screen.Height()), AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  for (int y = 0; y < on_screen.Height(); ++y) {
    for (int col = 0; col < on_screen.Width(); ++col) {
      const unsigned long pixel = XGetPixel(image, col, y);
      // If rect.left is -10, on_screen.left is 0 and the first column read lands in column 10 of
      // the copy.
      copy.SetPixel({on_screen.left - rect.left + col, on_screen.top - rect.top + y},
                    Rgb(Component(pixel, image->red_mask), Component(pixel, image->green_mask),
                        Component(pixel, image->blue_mask)));
    }
  }
  XDestroyImage(image);
  return copy;
}

namespace automation {

namespace {

// Each event is seen through, here and in the program's own connection,
// before the next one.
void Settle(X11Screen& x) {
  // Sends the fake event and waits until the server has handled it. This may already move replies
  // into Xlib's queue, where the notifier would not see them, hence the direct calls to Pump.
  XSync(x.display, False);
  Pump(x);
  for (int i = 0; i < 3; ++i) {
    ProcessPendingEvents();
    WaitMilliseconds(10);
  }
  Pump(x);
}

}  // namespace

bool DragOnScreen(Point from, Point to, int steps) {
  if (CheckScreenAccess() != ScreenAccess::kAvailable) return false;
  X11Screen& x = *Screen();
  // The pointer must be at the start before the button goes down; -1 means the screen it is on.
  XTestFakeMotionEvent(x.display, -1, from.x, from.y, CurrentTime);
  Settle(x);
  XTestFakeButtonEvent(x.display, Button1, True, CurrentTime);
  Settle(x);
  const int n = std::max(steps, 1);
  for (int i = 1; i <= n; ++i) {
    // Multiplying before dividing makes the last step land exactly on `to`: from 10 to 20 in 3
    // steps gives 13, 16, 20.
    XTestFakeMotionEvent(x.display, -1, from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n,
                         CurrentTime);
    Settle(x);
  }
  XTestFakeButtonEvent(x.display, Button1, False, CurrentTime);
  Settle(x);
  return true;
}

bool ClickOnScreen(Point at) {
  if (CheckScreenAccess() != ScreenAccess::kAvailable) return false;
  X11Screen& x = *Screen();
  XTestFakeMotionEvent(x.display, -1, at.x, at.y, CurrentTime);
  Settle(x);
  XTestFakeButtonEvent(x.display, Button1, True, CurrentTime);
  Settle(x);
  XTestFakeButtonEvent(x.display, Button1, False, CurrentTime);
  Settle(x);
  return true;
}

// Keys are sent in order, each with optional lower-case modifier prefixes. An unknown key stops
// the run with false, after the earlier ones have been sent.
bool PressKeysOnScreen(std::initializer_list<std::string_view> keys) {
  if (CheckScreenAccess() != ScreenAccess::kAvailable) return false;
  X11Screen& x = *Screen();
  struct Modifier {
    std::string_view prefix;
    KeySym key;
  };
  constexpr Modifier kModifiers[] = {{"alt+", XK_Alt_L}, {"ctrl+", XK_Control_L}, {"shift+", XK_Shift_L}};
  for (std::string_view key : keys) {
    std::vector<KeyCode> held;
    // Repeats until a pass strips nothing, so prefixes may come in any order: "shift+ctrl+s" loses
    // "shift+" in the first pass and "ctrl+" in the second, leaving "s".
    for (bool found = true; found;) {
      found = false;
      for (const Modifier& m : kModifiers) {
        if (!key.starts_with(m.prefix)) continue;
        key.remove_prefix(m.prefix.size());
        held.push_back(XKeysymToKeycode(x.display, m.key));
        found = true;
      }
    }
    const KeySym symbol = XStringToKeysym(std::string(key).c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(x.display, symbol);
    // Keycode 0 means the keyboard has no such key. Checking before any press leaves no modifier
    // held down on failure.
    if (code == 0 || std::find(held.begin(), held.end(), 0) != held.end()) return false;
    for (KeyCode modifier : held) XTestFakeKeyEvent(x.display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(x.display, code, True, CurrentTime);
    Settle(x);
    XTestFakeKeyEvent(x.display, code, False, CurrentTime);
    for (KeyCode modifier : held) XTestFakeKeyEvent(x.display, modifier, False, CurrentTime);
    Settle(x);
  }
  return true;
}

}  // namespace automation
}  // namespace platform
