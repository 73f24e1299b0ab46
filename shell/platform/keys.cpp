#include "shell/platform/internal/keys.h"

#include <Qt>
#include <array>

namespace platform::internal {
namespace {

struct NamedKey {
  int qt_key;
  int virtual_key;
  const char* name;
};

constexpr std::array<NamedKey, 22> kNamedKeys = {{
    {Qt::Key_Backspace, 0x08, "Backspace"}, {Qt::Key_Tab, 0x09, "Tab"},
    {Qt::Key_Return, 0x0D, "Enter"},        {Qt::Key_Enter, 0x0D, "Enter"},
    {Qt::Key_Shift, 0x10, "Shift"},         {Qt::Key_Control, 0x11, "Ctrl"},
    {Qt::Key_Alt, 0x12, "Alt"},             {Qt::Key_Pause, 0x13, "Pause"},
    {Qt::Key_CapsLock, 0x14, "Caps Lock"},  {Qt::Key_Escape, 0x1B, "Esc"},
    {Qt::Key_Space, 0x20, "Space"},         {Qt::Key_PageUp, 0x21, "Page Up"},
    {Qt::Key_PageDown, 0x22, "Page Down"},  {Qt::Key_End, 0x23, "End"},
    {Qt::Key_Home, 0x24, "Home"},           {Qt::Key_Left, 0x25, "Left"},
    {Qt::Key_Up, 0x26, "Up"},               {Qt::Key_Right, 0x27, "Right"},
    {Qt::Key_Down, 0x28, "Down"},           {Qt::Key_Insert, 0x2D, "Insert"},
    {Qt::Key_Delete, 0x2E, "Delete"},       {Qt::Key_NumLock, 0x90, "Num Lock"},
}};

}  // namespace

KeyInfo KeyOf(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
    return {0x41 + (qt_key - Qt::Key_A), std::string(1, static_cast<char>('A' + (qt_key - Qt::Key_A)))};
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
    return {0x30 + (qt_key - Qt::Key_0), std::string(1, static_cast<char>('0' + (qt_key - Qt::Key_0)))};
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
    return {0x70 + (qt_key - Qt::Key_F1), "F" + std::to_string(1 + qt_key - Qt::Key_F1)};
  for (const NamedKey& k : kNamedKeys)
    if (k.qt_key == qt_key) return {k.virtual_key, k.name};
  return {0, ""};
}

int QtKeyOf(int virtual_key) {
  if (virtual_key >= 0x41 && virtual_key <= 0x5A) return Qt::Key_A + (virtual_key - 0x41);
  if (virtual_key >= 0x30 && virtual_key <= 0x39) return Qt::Key_0 + (virtual_key - 0x30);
  if (virtual_key >= 0x70 && virtual_key <= 0x7B) return Qt::Key_F1 + (virtual_key - 0x70);
  for (const NamedKey& k : kNamedKeys)
    if (k.virtual_key == virtual_key) return k.qt_key;
  return 0;
}

}  // namespace platform::internal
