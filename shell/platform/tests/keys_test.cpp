// Qt keys as the classic virtual keys and key names: a program that judges
// typed keys by name sees "Enter" and "Shift", and a shifted key by the name
// of the key itself, whatever character the X server made of it.
#include "shell/platform/internal/keys.h"

#include <gtest/gtest.h>

#include <Qt>

namespace platform::internal {
namespace {

TEST(Keys, QtKeysGiveTheClassicCodesAndNames) {
  struct Case {
    int qt_key;
    int virtual_key;
    const char* name;
  };
  constexpr Case kCases[] = {
      // Letters by their capital, with or without Shift.
      {Qt::Key_F, 0x46, "F"},
      {Qt::Key_A, 0x41, "A"},
      {Qt::Key_Z, 0x5A, "Z"},
      // The keys a typed symbol is ended or spoiled with.
      {Qt::Key_Return, 0x0D, "Enter"},
      {Qt::Key_Enter, 0x0D, "Enter"},  // keypad
      {Qt::Key_Shift, 0x10, "Shift"},
      {Qt::Key_Control, 0x11, "Ctrl"},
      {Qt::Key_CapsLock, 0x14, "Caps Lock"},
      {Qt::Key_NumLock, 0x90, "Num Lock"},
      {Qt::Key_Escape, 0x1B, "Esc"},
      {Qt::Key_Space, 0x20, "Space"},
      {Qt::Key_F10, 0x79, "F10"},
      // What Shift makes of a key is named after the key.
      {Qt::Key_Backtab, 0x09, "Tab"},
      {Qt::Key_7, 0x37, "7"},
      {Qt::Key_Ampersand, 0x37, "7"},
      {Qt::Key_ParenRight, 0x30, "0"},
      {Qt::Key_Semicolon, 0xBA, ";"},
      {Qt::Key_Colon, 0xBA, ";"},
      {Qt::Key_Bar, 0xDC, "\\"},
      // Unknown keys are not reported.
      {Qt::Key_unknown, 0, ""},
      {Qt::Key_VolumeUp, 0, ""},
  };
  for (const Case& c : kCases) {
    const KeyInfo key = KeyOf(c.qt_key);
    EXPECT_EQ(key.virtual_key, c.virtual_key) << "Qt key 0x" << std::hex << c.qt_key;
    EXPECT_EQ(key.name, c.name) << "Qt key 0x" << std::hex << c.qt_key;
  }
}

TEST(Keys, InjectedVirtualKeysComeBackUnshifted) {
  for (int virtual_key : {0x09, 0x0D, 0x10, 0x30, 0x37, 0x46, 0xBA, 0xDC, 0x79}) {
    EXPECT_EQ(KeyOf(QtKeyOf(virtual_key)).virtual_key, virtual_key) << "virtual key 0x" << std::hex << virtual_key;
  }
}

}  // namespace
}  // namespace platform::internal
