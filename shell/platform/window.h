// Windows whose client area is a retained Surface, driven by a window
// procedure: a handler class with one method for each notification the
// programs handle. Top-level windows carry a menu; child windows (the icon
// bar) carry buttons, owner-drawn ones included.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/platform/geometry.h"
#include "shell/platform/menu.h"

namespace platform {

class Surface;
class Window;

enum class WindowStyle {
  kOverlapped,   // caption, system menu, sizing border, minimise and maximise boxes
  kFixedFrame,   // caption, system menu and minimise box; no sizing border
  kChild,        // inside its parent's client area, no frame
};

struct WindowDescription {
  std::string class_name;
  std::string title;
  WindowStyle style = WindowStyle::kOverlapped;
  // Outer rectangle: on the screen for a top-level window, in the parent's
  // client area for a child. An empty one lets the layer choose.
  Rect frame;
  Colour background = kWhite;
  const MenuTemplate* menu = nullptr;
};

enum class ShowCommand { kNormal, kMinimized, kRestore, kHide };
enum class MouseButton { kLeft, kRight };
enum class Cursor { kArrow, kWait, kCross };

// Notification codes that come with OnCommand.
enum Notification : int {
  kMenuOrClicked = 0,  // a menu command, or a button clicked
};

// What an owner-drawn button asks its window to draw.
struct DrawItem {
  int id;
  bool selected;  // pressed
  bool disabled;
  Surface& surface;  // the button's picture, of the button's size
};

// The window procedure. Every method has a default that does what the
// classic default procedure would.
class WindowHandler {
 public:
  virtual ~WindowHandler() = default;
  virtual void OnCreate(Window&) {}
  // The client area must be painted; it has been erased to the background
  // colour first when the invalidation asked for it.
  virtual void OnPaint(Window&) {}
  virtual void OnSize(Window&, Size /*client*/, bool /*minimized*/) {}
  virtual void OnMove(Window&, Point /*client_origin_on_screen*/) {}
  virtual void OnCommand(Window&, int /*id*/, int /*notification*/) {}
  // A menu of the menu bar opens.
  virtual void OnInitMenu(Window&) {}
  // A menu item is highlighted.
  virtual void OnMenuSelect(Window&, int /*id*/) {}
  // The mouse moved over the window or one of its children.
  virtual void OnSetCursor(Window&) {}
  virtual void OnKeyDown(Window&, int /*virtual_key*/, std::string_view /*key_name*/) {}
  virtual void OnMouseDown(Window&, Point, MouseButton) {}
  virtual void OnMouseMove(Window&, Point) {}
  virtual void OnMouseUp(Window&, Point, MouseButton) {}
  virtual void OnDrawItem(Window&, const DrawItem&) {}
  // The user closes the window; true lets it be destroyed.
  virtual bool OnClose(Window&) { return true; }
  virtual void OnDestroy(Window&) {}
};

class Window {
 public:
  // Creates the window, hidden; OnCreate runs before this returns.
  static std::unique_ptr<Window> Create(const WindowDescription& description, WindowHandler& handler,
                                        Window* parent = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drawing on the client area: the Surface of a drawing context shows at the
  // repaint scheduled when the context is released.
  class DrawingContext {
   public:
    explicit DrawingContext(Window& window);
    ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;
    Surface& surface() { return surface_; }
    Surface* operator->() { return &surface_; }

   private:
    Window& window_;
    Surface& surface_;
  };
  DrawingContext GetDC() { return DrawingContext(*this); }
  // What the client area shows now.
  const Surface& ClientSurface() const;

  // Marks the whole client area for painting, erased first when `erase`;
  // Update paints it at once.
  void Invalidate(bool erase = true);
  void Update();

  Rect ClientRect() const;  // (0, 0, width, height)
  Rect WindowRect() const;  // outer rectangle on the screen
  Point ClientToScreen(Point p) const;
  Point CursorPosition() const;  // in client coordinates
  void Show(ShowCommand command);
  bool IsVisible() const;
  bool IsMinimized() const;
  void MoveTo(Rect frame);
  void SetCaption(std::string_view caption);
  std::string Caption() const;
  const std::string& ClassName() const;

  // Menu bar.
  void SetMenu(const MenuTemplate& menu);
  void EnableMenuItem(int id, bool enabled);
  void CheckMenuItem(int id, bool checked);
  bool IsMenuItemEnabled(int id) const;
  // Shows the changes made to the menu bar's items, which Qt already does
  // by itself as they are made.
  void DrawMenuBar();

  // Buttons in the client area, sending OnCommand(id, kMenuOrClicked). They
  // never take the keyboard focus: typed keys reach OnKeyDown after a click.
  void AddButton(int id, Rect rect, std::string_view text, bool owner_drawn);
  // Gives a push button the default-button look.
  void SetDefaultButton(int id);
  // A radio button that sends OnCommand when clicked and is checked only by
  // the program (CheckButton), never by the click itself.
  void AddRadioButton(int id, Rect rect, std::string_view text);
  void CheckButton(int id, bool checked);
  bool IsButtonChecked(int id) const;
  // A static text, centred at the top of `rect`, on the window's background.
  void AddStaticText(int id, Rect rect, std::string_view text);
  // The text of a button or static text; empty for an unknown id.
  std::string ControlText(int id) const;
  void EnableControl(int id, bool enabled);
  bool IsControlEnabled(int id) const;
  void InvalidateControl(int id);

  // Delivers a command now, as a sent message does.
  void SendCommand(int id, int notification = kMenuOrClicked);
  // Closes the window as the user would; Destroy skips the question.
  void Close();
  void Destroy();
  bool IsDestroyed() const;

  Window* Parent() const;
  WindowHandler& Handler() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  Window(const WindowDescription& description, WindowHandler& handler, Window* parent);
  std::unique_ptr<Impl> impl_;
};

// Sets the cursor shown over every window and returns the previous one.
Cursor SetCursor(Cursor cursor);

}  // namespace platform
