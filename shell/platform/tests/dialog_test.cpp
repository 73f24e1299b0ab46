/*
 * Runs modal dialogs with a script in the user's place and checks which notifications reach the
 * handler, what DialogBox returns and how the controls behave. A test queues its script with
 * OnDialog under the template's name before it calls DialogBox, which returns only when the dialog
 * has ended. What the script types arrives in the handler's OnCommand, and an End called there is
 * visible to the script. The automation state is shared by all tests, so the fixture resets it
 * before each one.
 */
#include "shell/platform/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/platform/automation.h"

namespace platform {
namespace {

// kGroup on 103 begins the radio group that 104 belongs to. The OK button has id 1, on which the
// handlers end the dialog.
const DialogTemplate kTemplate = {
    "TEST_DLG",
    "Test",
    10, 10, 200, 100,
    {
        {ControlKind::kEdit, 101, "start", 8, 8, 80, 12},
        {ControlKind::kEdit, 102, "", 8, 24, 80, 12, kReadOnly},
        {ControlKind::kAutoRadio, 103, "One", 8, 40, 60, 10, kGroup},
        {ControlKind::kAutoRadio, 104, "Two", 8, 52, 60, 10},
        {ControlKind::kComboBox, 105, "", 100, 8, 80, 60, kSorted},
        {ControlKind::kListBox, 106, "", 100, 40, 80, 40},
        {ControlKind::kButton, 107, "Disabled", 8, 70, 50, 14, kDisabled},
        {ControlKind::kDefaultButton, 1, "OK", 140, 80, 50, 14},
    },
};

struct Event {
  int id;
  DialogNotification notification;
  std::string text;
};

// Records every notification with the field's text at that moment.
struct RecordingHandler : DialogHandler {
  std::vector<Event> events;
  std::vector<std::string> set_in_init;
  // The default -1 matches no control of the template.
  int end_on_change_of = -1;  // ends the dialog with 77 when this field changes
  void OnInit(Dialog& d) override {
    // Each set reports a change, so events already has entries before the script types anything.
    for (const std::string& text : set_in_init) d.SetItemText(101, text);
  }
  void OnCommand(Dialog& d, int id, DialogNotification n) override {
    // Recorded before the calls to End, so the notification that ends the dialog is in the list
    // too.
    events.push_back({id, n, d.GetItemText(id)});
    if (id == end_on_change_of && n == DialogNotification::kChange) d.End(77);
    if (id == 1) d.End(kIdOk);
  }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
  }
  // Keeps the order of arrival and leaves out other notifications, such as focus changes, so that
  // the tests can count exact changes.
  std::vector<Event> Changes(const RecordingHandler& h, int id) {
    std::vector<Event> changes;
    for (const Event& e : h.events)
      if (e.id == id && e.notification == DialogNotification::kChange) changes.push_back(e);
    return changes;
  }
};

TEST_F(DialogTest, ProgramSetsNotifyLikeTyping) {
  RecordingHandler handler;
  handler.set_in_init = {"abc", "abc"};  // the same text again notifies too
  automation::OnDialog("TEST_DLG", [](automation::DialogDriver& d) {
    d.Type(101, "42");
    d.Click(1);
  });
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), kIdOk);
  const std::vector<Event> changes = Changes(handler, 101);
  // Two changes from OnInit and one for each typed character. Type replaces the old text: the
  // first digit leaves "4", not "abc4".
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].text, "abc");
  EXPECT_EQ(changes[1].text, "abc");
  EXPECT_EQ(changes[2].text, "4");
  EXPECT_EQ(changes[3].text, "42");
}

TEST_F(DialogTest, EndingInsideAHandlerStopsFurtherNotifications) {
  RecordingHandler handler;
  handler.end_on_change_of = 101;
  automation::OnDialog("TEST_DLG", [](automation::DialogDriver& d) {
    // The "1" ends the dialog from inside OnCommand, so "2" and "3" are never entered.
    d.Type(101, "123");
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), 77);
  EXPECT_EQ(Changes(handler, 101).size(), 1u) << "typing stops once the dialog has ended";
}

TEST_F(DialogTest, EndingDuringInitNeverShowsTheDialog) {
  struct EndsAtInit : DialogHandler {
    void OnInit(Dialog& d) override { d.End(5); }
  } handler;
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), 5);
}

TEST_F(DialogTest, SystemMenuCloseAndFailureAndUnscriptedDialogs) {
  RecordingHandler handler;
  automation::OnDialog("TEST_DLG", [](automation::DialogDriver& d) { d.CloseFromSystemMenu(); });
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), kIdCancel);

  // One call uses up the failure, so the DialogBox after it opens normally.
  automation::FailNextDialog("TEST_DLG");
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), -1);

  // Nobody scripted this one: automation closes it rather than wait.
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), kIdCancel);
  const std::vector<automation::DialogRecord>& records = automation::Dialogs();
  // The failed dialog is recorded as well, with its -1 as the result.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[0].scripted);
  EXPECT_EQ(records[1].result, -1);
  EXPECT_FALSE(records[2].scripted);
}

TEST_F(DialogTest, ControlsBehaveAsTheProgramSetsThem) {
  struct Handler : DialogHandler {
    void OnInit(Dialog& d) override {
      d.LimitText(101, 4);
      d.CheckRadioButton(103, 104, 104);
      for (const char* s : {"pear", "apple", "fig"}) d.AddString(105, s);
      for (const char* s : {"one", "two"}) d.AddString(106, s);
    }
    void OnCommand(Dialog& d, int id, DialogNotification) override {
      if (id == 1) d.End(kIdOk);
    }
  } handler;
  automation::OnDialog("TEST_DLG", [](automation::DialogDriver& d) {
    d.Type(101, "123456");
    EXPECT_EQ(d.Text(101), "1234") << "the field holds at most its limit";
    d.Type(102, "x");
    EXPECT_EQ(d.Text(102), "") << "read-only";
    EXPECT_TRUE(d.IsChecked(104));
    EXPECT_FALSE(d.IsChecked(103));
    // Clicking 103 must also clear 104, which OnInit had checked.
    d.Click(103);
    EXPECT_TRUE(d.IsChecked(103));
    EXPECT_FALSE(d.IsChecked(104)) << "an automatic radio button clears its group";
    Dialog& dialog = d.dialog();
    EXPECT_EQ(dialog.ItemString(105, 0), "apple") << "sorted combo box";
    EXPECT_EQ(dialog.Count(106), 2);
    EXPECT_FALSE(d.IsEnabled(107));
    // The field holds "1234" by now, and a limit of 2 reads its first two characters.
    EXPECT_EQ(dialog.GetItemText(101, 2), "12") << "read with a character limit";
    d.Click(1);
  });
  EXPECT_EQ(DialogBox(kTemplate, nullptr, handler), kIdOk);
}

}  // namespace
}  // namespace platform
