/*
 * Drives a real window through the automation calls and checks what reaches its handler and its
 * client surface. A recording handler turns notifications into text entries, which the tests
 * search after a paint, a menu choice, a click, a key or a close. Drawing is checked in two
 * places: pixels are read from the retained surface, and an event filter on the client widget
 * captures the regions Qt repaints. Repaints are queued, so those checks must run the event loop
 * before they look.
 */
#include "shell/platform/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>

#include <string>
#include <vector>

#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/internal/window_impl.h"
#include "shell/platform/surface.h"

namespace platform {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);

// Item 12 sits two levels deep, and item 13 starts greyed in a right-aligned menu, so choosing
// both covers nested popups and both sides of the menu bar.
const MenuTemplate kMenu = {
    "TEST_MENU",
    {MenuItem::Popup("&File", {MenuItem::Command("&Open", 11), MenuItem::Separator(),
                               MenuItem::Popup("&More", {MenuItem::Command("&Deep", 12)})}),
     MenuItem::Popup("&Help", {MenuItem::Command("&About", 13, true)}, true)},
};

struct RecordingHandler : WindowHandler {
  std::vector<std::string> log;
  Size last_size;
  Point cursor;
  void OnCreate(Window&) override { log.push_back("create"); }
  // Marks one pixel so that a test can tell the handler's painting from the erase before it.
  // Releasing the drawing context queues a repaint, but that does not mark the window invalid, so
  // painting does not call itself again.
  void OnPaint(Window& w) override {
    log.push_back("paint");
    auto dc = w.GetDC();
    dc->SetPixel({1, 1}, kRed);
  }
  void OnSize(Window&, Size s, bool) override { last_size = s; }
  void OnCommand(Window&, int id, int) override { log.push_back("command " + std::to_string(id)); }
  void OnInitMenu(Window&) override { log.push_back("initmenu"); }
  void OnMenuSelect(Window&, int id) override { log.push_back("select " + std::to_string(id)); }
  void OnSetCursor(Window& w) override { cursor = w.CursorPosition(); }
  void OnKeyDown(Window&, int key, std::string_view name) override {
    log.push_back("key " + std::to_string(key) + " " + std::string(name));
  }
  void OnDrawItem(Window&, const DrawItem& item) override {
    log.push_back("draw " + std::to_string(item.id) + (item.disabled ? " disabled" : ""));
    item.surface.Fill({0, 0, item.surface.Width(), item.surface.Height()}, kRed);
  }
  bool OnClose(Window&) override {
    log.push_back("close");
    return allow_close;
  }
  void OnDestroy(Window&) override { log.push_back("destroy"); }
  // Refuses by default, so a test has to set this before Close can destroy the window.
  bool allow_close = false;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    WindowDescription d;
    d.class_name = "TestWindow";
    d.title = "Test";
    d.frame = {10, 10, 330, 250};
    d.menu = &kMenu;
    window = Window::Create(d, handler);
    window->Show(ShowCommand::kNormal);
  }
  // Searches the whole log, which is not cleared between steps, so a check that an entry is absent
  // has to come before the step that adds it.
  bool Logged(const std::string& entry) const {
    return std::find(handler.log.begin(), handler.log.end(), entry) != handler.log.end();
  }
  // Must outlive the window, whose destructor may still log "destroy" here; members are destroyed
  // in reverse order of declaration.
  RecordingHandler handler;
  std::unique_ptr<Window> window;
};

TEST_F(WindowTest, PaintErasesToTheBackgroundThenCallsTheProcedure) {
  EXPECT_EQ(handler.log.front(), "create");
  {
    auto dc = window->GetDC();
    dc->SetPixel({5, 5}, kRed);
  }
  EXPECT_EQ(window->ClientSurface().GetPixel({5, 5}), kRed) << "drawing shows in the client surface";
  // Update paints at once, without the event loop. Pixel (5, 5) goes from red to white through the
  // erase, and (1, 1) then turns red through OnPaint.
  window->Invalidate(true);
  window->Update();
  EXPECT_TRUE(Logged("paint"));
  EXPECT_EQ(window->ClientSurface().GetPixel({5, 5}), kWhite) << "erased";
  EXPECT_EQ(window->ClientSurface().GetPixel({1, 1}), kRed) << "painted by the procedure";
  EXPECT_EQ(window->ClientRect().Width(), handler.last_size.width);
  EXPECT_GT(window->ClientRect().Height(), 100);
}

// Records the region of every paint of the client area.
struct PaintRecorder : QObject {
  std::vector<QRegion> regions;
  // Returning false lets the event go on to the widget, so recording does not stop the painting.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

// Each case draws through separate contexts and expects a single paint event whose region is
// exactly the merged rectangles. In the adjoining case the first rectangle ends at x = 20 where
// the second begins, so they become {10, 10, 30, 20}.
TEST_F(WindowTest, RepaintCoversOnlyWhatEachDrawingChanged) {
  struct Case {
    const char* name;
    std::vector<Rect> drawn;     // one drawing context each, filled red
    std::vector<Rect> repainted; // the rectangles of the region repainted
  };
  const std::vector<Case> cases = {
      {"a plot and its progress text far below", {{40, 10, 90, 60}, {150, 180, 230, 196}},
       {{40, 10, 90, 60}, {150, 180, 230, 196}}},
      {"overlapping drawings merge", {{10, 10, 40, 40}, {30, 30, 60, 50}}, {{10, 10, 60, 50}}},
      {"adjoining drawings merge", {{10, 10, 20, 20}, {20, 10, 30, 20}}, {{10, 10, 30, 20}}},
      {"a drawing inside another adds nothing", {{10, 10, 60, 60}, {20, 20, 30, 30}, {150, 180, 230, 196}, {160, 182, 170, 190}},
       {{10, 10, 60, 60}, {150, 180, 230, 196}}},
  };
  PaintRecorder recorder;
  window->impl().client->installEventFilter(&recorder);
  // The paints after showing cover the whole window.
  for (int i = 0; i < 5; ++i) ProcessPendingEvents();
  for (const Case& c : cases) {
    ProcessPendingEvents();
    recorder.regions.clear();
    for (const Rect& r : c.drawn) {
      // The context lives for one pass of the loop, so each rectangle reports its own change.
      auto dc = window->GetDC();
      dc->Fill(r, kRed);
    }
    // Two rounds are needed: the first runs the queued call that passes the region to Qt, and the
    // paint Qt then posts may only arrive in the second.
    ProcessPendingEvents();
    ProcessPendingEvents();
    ASSERT_EQ(recorder.regions.size(), 1u) << c.name;
    QRegion expected;
    for (const Rect& r : c.repainted) expected += QRect(r.left, r.top, r.Width(), r.Height());
    EXPECT_EQ(recorder.regions.front(), expected) << c.name;
  }

  // Many scattered drawings still repaint as a few rectangles that cover them all.
  ProcessPendingEvents();
  recorder.regions.clear();
  QRegion drawn;
  for (int i = 0; i < 8; ++i) {
    // The squares are 5 by 5 and run diagonally from {10, 10, 15, 15} to {255, 150, 260, 155}.
    // Their bounding rectangle is 250 by 145, or 36250 pixels, so the repainted area must stay
    // below 18125.
    const Rect r{10 + 35 * i, 10 + 20 * i, 15 + 35 * i, 15 + 20 * i};
    auto dc = window->GetDC();
    dc->Fill(r, kRed);
    drawn += QRect(r.left, r.top, r.Width(), r.Height());
  }
  ProcessPendingEvents();
  ProcessPendingEvents();
  ASSERT_EQ(recorder.regions.size(), 1u);
  const QRegion& region = recorder.regions.front();
  EXPECT_LE(region.rectCount(), 4);
  EXPECT_TRUE((drawn - region).isEmpty()) << "every drawing repainted";
  int area = 0;
  for (const QRect& r : region) area += r.width() * r.height();
  EXPECT_LT(area, drawn.boundingRect().width() * drawn.boundingRect().height() / 2)
      << "far less than the rectangle around them all";
  window->impl().client->removeEventFilter(&recorder);
}

TEST_F(WindowTest, MenuChoicesOpenTheMenuFirstAndSkipGreyedItems) {
  EXPECT_TRUE(automation::ChooseMenuItem(*window, 12));
  EXPECT_TRUE(Logged("initmenu"));
  EXPECT_TRUE(Logged("select 12"));
  EXPECT_TRUE(Logged("command 12"));
  // The greyed item must be refused without a command; the same choice succeeds once the item is
  // enabled.
  EXPECT_FALSE(automation::ChooseMenuItem(*window, 13));
  EXPECT_FALSE(Logged("command 13"));
  window->EnableMenuItem(13, true);
  EXPECT_TRUE(window->IsMenuItemEnabled(13));
  EXPECT_TRUE(automation::ChooseMenuItem(*window, 13));
  EXPECT_TRUE(Logged("command 13"));
}

TEST_F(WindowTest, OwnerDrawnButtonsAndMouseAndKeys) {
  window->AddButton(145, {16, 1, 48, 21}, "", true);
  window->EnableControl(145, false);
  window->InvalidateControl(145);
  // InvalidateControl only asks for a repaint; the draw entry appears when the event loop delivers
  // it.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Logged("draw 145 disabled"));
  automation::ClickButton(*window, 145);
  EXPECT_FALSE(Logged("command 145")) << "a disabled button sends nothing";
  window->EnableControl(145, true);
  automation::ClickButton(*window, 145);
  EXPECT_TRUE(Logged("command 145"));

  // The point lies inside the button, which spans x 16 to 48 and y 1 to 21, so the move reaches
  // the window through its child.
  automation::MoveMouse(*window, {20, 5});
  EXPECT_EQ(handler.cursor, (Point{20, 5})) << "moves over a child reach the top-level window";
  automation::PressKey(*window, 'H');
  automation::PressKey(*window, 0x0D);
  EXPECT_TRUE(Logged("key 72 H"));
  EXPECT_TRUE(Logged("key 13 Enter"));
}

TEST_F(WindowTest, CloseAsksTheProcedure) {
  window->Close();
  EXPECT_TRUE(Logged("close"));
  EXPECT_FALSE(window->IsDestroyed());
  handler.allow_close = true;
  window->Close();
  EXPECT_TRUE(window->IsDestroyed());
  EXPECT_TRUE(Logged("destroy"));
}

// Ends on the arrow it started from, because the cursor is shared by the whole process.
TEST(Cursor, SetReturnsThePrevious) {
  EXPECT_EQ(SetCursor(Cursor::kWait), Cursor::kArrow);
  EXPECT_EQ(SetCursor(Cursor::kArrow), Cursor::kWait);
}

}  // namespace
}  // namespace platform
