// Radio buttons the program checks, static texts and the default button of a
// window's client area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/platform/automation.h"
#include "shell/platform/window.h"

namespace platform {
namespace {

// Keeps commands and key names in order of arrival, so a test can compare whole lists and notice
// an extra notification. Names are copied into strings because a string_view need not outlive the
// call.
struct CommandLog : WindowHandler {
  std::vector<int> commands;
  std::vector<std::string> keys;
  void OnCommand(Window&, int id, int) override { commands.push_back(id); }
  void OnKeyDown(Window&, int, std::string_view name) override { keys.emplace_back(name); }
};

class WindowControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    automation::Start();
    automation::Reset();
    WindowDescription d;
    d.class_name = "ControlsTest";
    d.title = "Controls";
    d.style = WindowStyle::kFixedFrame;
    d.frame = {20, 20, 320, 220};
    window = Window::Create(d, handler);
    window->Show(ShowCommand::kNormal);
  }
  // Declared before the window so that it is destroyed after it: the window's destructor can still
  // call OnDestroy on the handler.
  CommandLog handler;
  std::unique_ptr<Window> window;
};

TEST_F(WindowControlsTest, RadioButtonsAreCheckedByTheProgramOnly) {
  window->AddRadioButton(230, {10, 10, 150, 30}, "Number of Element");
  window->AddRadioButton(231, {10, 40, 150, 60}, "Atomic %");
  window->CheckButton(230, true);
  // The click must send command 231 and change neither mark, so 230 stays checked. The program
  // then moves the mark in two steps, since checking one button is not expected to clear the
  // other.
  automation::ClickButton(*window, 231);
  EXPECT_EQ(handler.commands, std::vector<int>{231});
  EXPECT_FALSE(window->IsButtonChecked(231)) << "the click leaves the mark to the program";
  EXPECT_TRUE(window->IsButtonChecked(230));
  window->CheckButton(230, false);
  window->CheckButton(231, true);
  EXPECT_FALSE(window->IsButtonChecked(230));
  EXPECT_TRUE(window->IsButtonChecked(231));
  EXPECT_EQ(window->ControlText(231), "Atomic %");
}

TEST_F(WindowControlsTest, StaticTextsAndButtonTexts) {
  window->AddStaticText(196, {23, 20, 46, 39}, "1A");
  window->AddButton(101, {23, 39, 46, 58}, "H", false);
  window->SetDefaultButton(101);
  EXPECT_EQ(window->ControlText(196), "1A");
  EXPECT_EQ(window->ControlText(101), "H");
  // An unknown id answers with an empty string, not an error.
  EXPECT_EQ(window->ControlText(999), "");
  automation::ClickButton(*window, 101);
  // The key comes after a button click on purpose: it must still reach the window's handler. The
  // command list holding just 101 shows that the key did not press the default button.
  automation::PressKey(*window, 'F');
  EXPECT_EQ(handler.commands, std::vector<int>{101});
  EXPECT_EQ(handler.keys, std::vector<std::string>{"F"});
}

}  // namespace
}  // namespace platform
