// A dialog driven with real input on an X server with a window manager
// (ctest DialogFocusX11): a message box its own handler opens takes the
// activation, and the field keeps the dialog's focus meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "shell/platform/automation.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"
#include "shell/platform/screen_capture.h"

namespace platform {
namespace {

constexpr int kField = 101;
constexpr int kOther = 102;

const DialogTemplate kTemplate = {
    "FOCUS_DLG",
    "Focus",
    10, 10, 160, 60,
    {
        {ControlKind::kEdit, kField, "13", 8, 8, 80, 12},
        {ControlKind::kEdit, kOther, "", 8, 28, 80, 12},
    },
};

// Acts on every notification of the field, as a parameters dialog does: once
// armed, the first one shows a warning, and only after the box is answered is
// the warning remembered (as an element lookup sets its missing-file flag).
struct WarningHandler : DialogHandler {
  bool armed = false;
  bool warned = false;
  std::vector<DialogNotification> field_notifications;
  void OnCommand(Dialog&, int id, DialogNotification n) override {
    if (id != kField) return;
    field_notifications.push_back(n);
    if (!armed || warned) return;
    MessageBox(nullptr, "Put the file in place.", "WARNING", {MessageButtons::kOk, MessageIcon::kWarning});
    warned = true;
  }
};

Point Centre(const Rect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

struct Case {
  const char* user_step;
  bool field_focused_first;  // else the other field has the focus
  void (*act)(automation::DialogDriver&);
};

TEST(DialogFocusX11, ABoxTheFieldsHandlerOpensDoesNotRunTheHandlerAgain) {
  if (CheckScreenAccess() != ScreenAccess::kAvailable) GTEST_SKIP() << "needs an X server";
  automation::Start();
  const Case cases[] = {
      {"clicks into the field", false,
       [](automation::DialogDriver& d) { automation::ClickOnScreen(Centre(d.ScreenRect(kField))); }},
      {"types a digit into it", true, [](automation::DialogDriver&) { automation::PressKeysOnScreen({"End", "7"}); }},
  };
  for (const Case& c : cases) {
    automation::Reset();
    WarningHandler handler;
    automation::OnDialog("FOCUS_DLG", [&handler, &c](automation::DialogDriver& d) {
      // Shown and active before the user acts.
      EXPECT_TRUE(d.WaitUntilActive());
      automation::ClickOnScreen(Centre(d.ScreenRect(c.field_focused_first ? kField : kOther)));
      automation::WhileNextMessageBoxShows([](Rect) {});
      handler.armed = true;
      handler.field_notifications.clear();
      c.act(d);
      // Moving on to the other field is still a focus change of the dialog.
      automation::ClickOnScreen(Centre(d.ScreenRect(kOther)));
      d.CloseFromSystemMenu();
    });
    DialogBox(kTemplate, nullptr, handler);
    EXPECT_EQ(automation::MessageBoxes().size(), 1u) << c.user_step;
    EXPECT_TRUE(handler.warned) << c.user_step;
    ASSERT_FALSE(handler.field_notifications.empty()) << c.user_step;
    EXPECT_EQ(handler.field_notifications.back(), DialogNotification::kKillFocus) << c.user_step;
  }
}

}  // namespace
}  // namespace platform
