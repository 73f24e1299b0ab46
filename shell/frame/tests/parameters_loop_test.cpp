// The parameters loop: reopened after a rejected value and after a visit,
// ended by closing or confirming.
#include "shell/frame/parameters_loop.h"

#include <string>
#include <vector>

#include "shell/frame/tests/test_description.h"
#include "shell/frame/testing/frame_fixture.h"

namespace shell::testing {
namespace {

using ParametersLoopTest = FrameTest;

// Each opening ends as the script says; the rounds record what the loop did.
class ScriptedRounds : public ParametersRounds {
 public:
  // The script holds one end for each opening, in order.
  explicit ScriptedRounds(std::vector<DialogEnd> script) : script_(std::move(script)) {}
  void BeginRound() override { log.push_back("begin"); }
  int ShowDialog() override {
    // Fails before the script is touched, so a failing round can be given an empty script.
    if (fail) return -1;
    // Nothing guards the index, so the loop under test must stop at the first kClosed or
    // kConfirmed, which has to be the script's last entry.
    end_ = script_[opened++];
    return 1;
  }
  DialogEnd Ended() const override { return end_; }
  std::string_view Warning() const override { return "Input a proper value!\n      (1<=N<=9)"; }
  void RestoreRejected() override { log.push_back("restore"); }
  void GoAside() override { log.push_back("aside"); }

  bool fail = false;
  std::size_t opened = 0;
  // Holds the calls in order, so a test can tell a restore made before the next round from one
  // made after it.
  std::vector<std::string> log;

 private:
  std::vector<DialogEnd> script_;
  DialogEnd end_ = DialogEnd::kClosed;
};

TEST_F(ParametersLoopTest, RejectedValuesAndVisitsReopenTheDialogUntilItEnds) {
  StartFrame(TestDescription());
  struct Case {
    const char* what;
    std::vector<DialogEnd> script;
    bool confirmed;
    std::vector<std::string> log;
    std::size_t warnings;
  };
  // Every opening is preceded by "begin", and a rejection or a visit adds its own entry before the
  // next one. Closing and confirming add nothing, so a script of three ends gives five entries.
  const Case kCases[] = {
      {"confirmed at once", {DialogEnd::kConfirmed}, true, {"begin"}, 0},
      {"closed at once", {DialogEnd::kClosed}, false, {"begin"}, 0},
      {"rejected, then confirmed",
       {DialogEnd::kRejected, DialogEnd::kConfirmed},
       true,
       {"begin", "restore", "begin"},
       1},
      {"library, rejected, closed",
       {DialogEnd::kAside, DialogEnd::kRejected, DialogEnd::kClosed},
       false,
       {"begin", "aside", "begin", "restore", "begin"},
       1},
  };
  for (const Case& c : kCases) {
    // Clears the messages of the previous case, as the warnings are counted per case.
    automation::Reset();
    ScriptedRounds rounds(c.script);
    // Cleared here so that the true value expected below can only come from the loop itself.
    frame_->repaint_suppressed = false;
    EXPECT_EQ(DriveParametersDialog(*frame_, rounds), c.confirmed) << c.what;
    EXPECT_EQ(rounds.opened, c.script.size()) << c.what;
    EXPECT_EQ(rounds.log, c.log) << c.what;
    EXPECT_TRUE(frame_->repaint_suppressed) << c.what;
    ASSERT_EQ(automation::MessageBoxes().size(), c.warnings) << c.what;
    for (const automation::MessageBoxRecord& box : automation::MessageBoxes()) {
      EXPECT_EQ(box.text, "Input a proper value!\n      (1<=N<=9)");
      EXPECT_EQ(box.caption, "WARNING");
      EXPECT_EQ(box.style.icon, platform::MessageIcon::kWarning);
    }
  }
}

TEST_F(ParametersLoopTest, ADialogThatCannotBeCreatedEndsTheLoopWithItsMessage) {
  StartFrame(TestDescription());
  ScriptedRounds rounds({});
  rounds.fail = true;
  // The result is the same as for a dialog closed without confirming, so only the message tells
  // the two apart.
  EXPECT_FALSE(DriveParametersDialog(*frame_, rounds));
  ASSERT_EQ(automation::MessageBoxes().size(), 1u);
  EXPECT_EQ(automation::MessageBoxes()[0].text, "Unable to display dialog");
}

}  // namespace
}  // namespace shell::testing
