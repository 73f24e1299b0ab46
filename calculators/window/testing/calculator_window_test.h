// What the calculators' window tests share: the program started under
// automation and its window destroyed after each test, and the check that
// every message box shown is the stop box of a refused press.
#pragma once

#include <gtest/gtest.h>

#include "shell/platform/automation.h"

namespace calculators::testing {

template <class Program>
class CalculatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::automation::Start();
    platform::automation::Reset();
    program.Start();
  }
  void TearDown() override { program.window().Destroy(); }

  Program program;
};

// Every message box recorded since the last reset says "Wrong Procedure!"
// under "Warning" with the stop icon.
inline void ExpectOnlyRefusalBoxes(const char* what) {
  for (const platform::automation::MessageBoxRecord& box : platform::automation::MessageBoxes()) {
    EXPECT_EQ(box.text, "Wrong Procedure!") << what;
    EXPECT_EQ(box.caption, "Warning") << what;
    EXPECT_EQ(box.style.icon, platform::MessageIcon::kStop) << what;
  }
}

}  // namespace calculators::testing
