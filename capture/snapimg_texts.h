// What SNAPIMG says and shows, in English and in Japanese: its commands,
// menus, help boxes, dialog texts and messages.
#pragma once

#include <string>

#include "shell/frame/language.h"
#include "shell/frame/plot_printing.h"
#include "shell/platform/menu.h"

namespace snapimg {

enum Command : int {
  kCaptureCommand = 101,
  kCopyCommand = 102,
  kPasteCommand = 103,
  kSaveBmpCommand = 104,
  kPrinterSetupCommand = 105,
  kPrintZoomCommand = 106,
  kPrintCommand = 107,
  kAboutCommand = 108,
  kHowToUseCommand = 109,
  kVersionCommand = 110,
  kExitCommand = 111,
  kLanguageCommand = 118,
  kSaveIcon16Command = 119,
  kSaveIcon256Command = 120,
};

// Controls of the language and zoom dialogs.
inline constexpr shell::LanguageControls kLanguageControls = {.english = 116, .japanese = 117, .cancel = 2};
inline constexpr shell::PrintZoomControls kPrintZoomControls = {.scroll_bar = 112, .edit = 113, .ok = 114,
                                                                .cancel = 115};

struct Message {
  std::string text;
  std::string caption;
};

struct SnapImgTexts {
  std::string about_caption, about_text;
  std::string how_to_use_caption, how_to_use_text;
  std::string version_caption, version_text;
  Message zero_size;
  Message outside_screen;
  Message copy_failed;
  Message open_failed;
  Message write_failed;
  Message bad_info_header;
  Message save_dialog_error;  // the text is a printf format of the error code
  Message too_tall;
  Message cannot_print;
  Message no_screen_access;
  Message wayland;
  std::string no_wallpaper;  // the wallpaper setting that means none
  shell::LanguageDialogTexts language_dialog;
  shell::PrintZoomTexts print_zoom_dialog;
};

const SnapImgTexts& TextsFor(bool japanese_ui);

// "SNAPIMG0" (English) or "SNAPIMG1" (Japanese).
const platform::MenuTemplate& MenuFor(bool japanese_ui);

// The warning at start on a system of another code page, in English only.
inline constexpr char kWallpaperWarning[] = "Turn off Wallpaper before use, if using.";

}  // namespace snapimg
