/*
 * Translates between Qt key codes and virtual-key codes, giving a key name in the Qt-to-virtual
 * direction. Letters, digits and F1 to F12 are computed by offset from the start of their range;
 * the remaining keys come from one constant table that both functions scan from the top. Several
 * Qt keys can share a virtual key, so going there and back may change the key: Key_Colon becomes
 * 0xBA, which comes back as Key_Semicolon.
 */
#include "shell/platform/internal/keys.h"

#include <Qt>

namespace platform::internal {
namespace {

// One row of the many-to-one mapping: a Qt key appears in one row at most, a virtual key may
// appear in several.
struct NamedKey {
  int qt_key;
  int virtual_key;
  const char* name;
};

// Qt reports the character a key makes (Shift+1 is Key_Exclam on X11, and
// Shift+Tab Key_Backtab); the classic names are the key's own, unshifted. The
// first entry of a virtual key is the one injected key presses use.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08, "Backspace"}, {Qt::Key_Tab, 0x09, "Tab"},
    {Qt::Key_Backtab, 0x09, "Tab"},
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
    {Qt::Key_ScrollLock, 0x91, "Scroll Lock"},
    // Shifted digits of the US layout.
    {Qt::Key_ParenRight, 0x30, "0"}, {Qt::Key_Exclam, 0x31, "1"},     {Qt::Key_At, 0x32, "2"},
    {Qt::Key_NumberSign, 0x33, "3"}, {Qt::Key_Dollar, 0x34, "4"},     {Qt::Key_Percent, 0x35, "5"},
    {Qt::Key_AsciiCircum, 0x36, "6"}, {Qt::Key_Ampersand, 0x37, "7"}, {Qt::Key_Asterisk, 0x38, "8"},
    {Qt::Key_ParenLeft, 0x39, "9"},
    // Punctuation keys, unshifted then shifted.
    {Qt::Key_Semicolon, 0xBA, ";"},    {Qt::Key_Colon, 0xBA, ";"},
    {Qt::Key_Equal, 0xBB, "="},        {Qt::Key_Plus, 0xBB, "="},
    {Qt::Key_Comma, 0xBC, ","},        {Qt::Key_Less, 0xBC, ","},
    {Qt::Key_Minus, 0xBD, "-"},        {Qt::Key_Underscore, 0xBD, "-"},
    {Qt::Key_Period, 0xBE, "."},       {Qt::Key_Greater, 0xBE, "."},
    {Qt::Key_Slash, 0xBF, "/"},        {Qt::Key_Question, 0xBF, "/"},
    {Qt::Key_QuoteLeft, 0xC0, "`"},    {Qt::Key_AsciiTilde, 0xC0, "`"},
    {Qt::Key_BracketLeft, 0xDB, "["},  {Qt::Key_BraceLeft, 0xDB, "["},
    {Qt::Key_Backslash, 0xDC, "\\"},   {Qt::Key_Bar, 0xDC, "\\"},
    {Qt::Key_BracketRight, 0xDD, "]"}, {Qt::Key_BraceRight, 0xDD, "]"},
    {Qt::Key_Apostrophe, 0xDE, "'"},   {Qt::Key_QuoteDbl, 0xDE, "'"},
};

}  // namespace

// A key outside the ranges and the table gives code 0 and an empty name, so callers can test for
// either.
KeyInfo KeyOf(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
    return {0x41 + (qt_key - Qt::Key_A), std::string(1, static_cast<char>('A' + (qt_key - Qt::Key_A)))};
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
    return {0x30 + (qt_key - Qt::Key_0), std::string(1, static_cast<char>('0' + (qt_key - Qt::Key_0)))};
  // Key_F5 is 4 past Key_F1, giving 0x74 and "F5". Key_F13 and above fall through to the table,
  // which has no row for them.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
    return {0x70 + (qt_key - Qt::Key_F1), "F" + std::to_string(1 + qt_key - Qt::Key_F1)};
  for (const NamedKey& k : kNamedKeys)
    if (k.qt_key == qt_key) return {k.virtual_key, k.name};
  return {0, ""};
}

// Returns 0 for a code that no range or row covers.
int QtKeyOf(int virtual_key) {
  if (virtual_key >= 0x41 && virtual_key <= 0x5A) return Qt::Key_A + (virtual_key - 0x41);
  // Digits are answered before the table is reached, so 0x31 gives Key_1 and never the Key_Exclam
  // of the shifted rows.
  if (virtual_key >= 0x30 && virtual_key <= 0x39) return Qt::Key_0 + (virtual_key - 0x30);
  if (virtual_key >= 0x70 && virtual_key <= 0x7B) return Qt::Key_F1 + (virtual_key - 0x70);
  // Row order matters here: with Key_Backtab above Key_Tab, 0x09 would turn into Shift+Tab's key.
  for (const NamedKey& k : kNamedKeys)
    if (k.virtual_key == virtual_key) return k.qt_key;
  return 0;
}

}  // namespace platform::internal
