#include "capture/snapimg_texts.h"

namespace snapimg {
namespace {

using platform::MenuItem;

struct MenuTexts {
  const char* popup;
  const char* capture;
  const char* save_bmp;
  const char* icon16;
  const char* icon256;
  const char* copy;
  const char* paste;
  const char* printer_setup;
  const char* print_zoom;
  const char* print;
  const char* about;
  const char* how_to_use;
  const char* version;
  const char* language;
  const char* exit;
};

platform::MenuTemplate BuildMenu(const char* name, const MenuTexts& t) {
  return {name,
          {MenuItem::Popup(t.popup, {
                                        MenuItem::Command(t.capture, kCaptureCommand),
                                        MenuItem::Command(t.save_bmp, kSaveBmpCommand, true),
                                        MenuItem::Command(t.icon16, kSaveIcon16Command, true),
                                        MenuItem::Command(t.icon256, kSaveIcon256Command, true),
                                        MenuItem::Separator(),
                                        MenuItem::Command(t.copy, kCopyCommand, true),
                                        MenuItem::Command(t.paste, kPasteCommand, true),
                                        MenuItem::Separator(),
                                        MenuItem::Command(t.printer_setup, kPrinterSetupCommand),
                                        MenuItem::Command(t.print_zoom, kPrintZoomCommand),
                                        MenuItem::Command(t.print, kPrintCommand, true),
                                        MenuItem::Separator(),
                                        MenuItem::Command(t.about, kAboutCommand),
                                        MenuItem::Command(t.how_to_use, kHowToUseCommand),
                                        MenuItem::Command(t.version, kVersionCommand),
                                        MenuItem::Separator(),
                                        MenuItem::Command(t.language, kLanguageCommand),
                                        MenuItem::Separator(),
                                        MenuItem::Command(t.exit, kExitCommand),
                                    })}};
}

constexpr char kJapaneseFont[] = "ＭＳゴシック";

SnapImgTexts English() {
  SnapImgTexts t;
  t.about_caption = "About";
  t.about_text =
      "               *** Image Capture ***\n\n"
      "Picture(s) inside Window(s) can be captured and\ndisplayed.\n"
      "The captured image can be copied, saved (*),\nor printed (*).    (*) : 256 colors\n\n"
      "Report bugs and suggestions would be appreciated.\n\n"
      "May, 1995\n\n"
      "A tool of the Monte Carlo simulation suite\n"
      "for electron microscopy and microanalysis.\n"
      "Captures from any window of an X11 desktop.\n"
      "Thank you for using it.";
  t.how_to_use_caption = "How to Use";
  t.how_to_use_text =
      "           *******  COMMANDS  *******      \n\n"
      "Capture : Makes a cross cursor to capture an area.\n"
      "Save As BMP           : Saves a picture as Bitmap (256 colors).\n"
      "Save As Icon (16 C)  : Saves a picture as 16 color Icon.\n"
      "Save As Icon (256 C) : Saves a picture as 256 color Icon.\n"
      "Copy     : Copies a picture to the Clipboard.\n"
      "Paste    : Pastes a bitmap (DDB) from the Clipboard.\n"
      "Printer Setup : Allows printer section and driver setup.\n"
      "Print Zoom    : Sets a print zooming factor.\n"
      "Print             : Prints a picture.\n"
      "Exit       : Closes the application.\n\n"
      "[Note] Screensaver and Wallpaper are turned off during operation.\n";
  t.version_caption = "Version";
  t.version_text = "Image Capture\n\n  Version 1.56\n\nMonte Carlo simulation suite";
  t.zero_size = {"Width, and/or Height of captured image is zero,\nso that Image Capture will be closed.", "Warning"};
  t.outside_screen = {"Set the BMP Window inside the screen!", "Warning"};
  t.copy_failed = {"Copy not completed!", "Warning"};
  t.open_failed = {"Unable to open file.", "Open Error"};
  t.write_failed = {"Unable to write to file.", "Write Error"};
  t.bad_info_header = {"Illegal structure size is found in info header.", "File Error"};
  t.save_dialog_error = {"GetSaveFileName error 0x%lx", "Open Error"};
  t.too_tall = {"Too large screen ratio Y/X.", "Warning"};
  t.cannot_print = {"Unable to start print job.", "Warning"};
  t.no_screen_access = {"The screen cannot be captured: no X11 display.", "Warning"};
  t.wayland = {"The screen cannot be captured on a Wayland desktop.\nLog in to an X11 (Xorg) session to capture.",
               "Warning"};
  t.no_wallpaper = "(None)";
  t.language_dialog.failure = {"Unable to display dialog", "System Error"};
  t.print_zoom_dialog.failure = {"Unable to display dialog.", "System Error"};
  return t;
}

SnapImgTexts Japanese() {
  SnapImgTexts t;
  t.about_caption = "御案内";
  t.about_text =
      "          *** イメージ・キャプチャー ***\n\n"
      "ウィンドの中の画像をキャプチャーします.\n"
      "キャプチャーされた画像はコピー、保存(*)、印刷(*)\nができます.    (*) : 256 色\n\n"
      "バグ・レポート、コメントを歓迎します.\n\n"
      "1995.05\n\n"
      "電子顕微鏡用モンテカルロ・シミュレーション集のツール.\n"
      "X11 デスクトップの全ウィンドからキャプチャーします.";
  t.how_to_use_caption = "使い方";
  t.how_to_use_text =
      "       ******* メニュー・コマンド *******      \n\n"
      "キャプチャー : 画像キャプチャー用の十字カーソルの作成.\n"
      "BMP保存         : 画像のファイル保存(256色Bitmap).\n"
      "16色ICON保存  : 画像のファイル保存(16色ICON).\n"
      "256色ICON保存 : 画像のファイル保存(256色ICON).\n"
      "コピー         : クリップボードへのコピー.\n"
      "ペースト      : クリップボードからの貼り付け.\n"
      "プリンタ設定 : プリンタの設定.\n"
      "ズーム設定   : 印刷時のズーム・ファクターの設定.\n"
      "プリント      : 印刷の実行.\n"
      "終了           : アプリケーションの終了.\n\n"
      "[注] スクリーンセーバと壁紙とは起動中オフとなります.\n";
  t.version_caption = "バージョン";
  t.version_text = "イメージ・キャプチャー\n\n        Version 1.56\n\nモンテカルロ・シミュレーション集";
  t.zero_size = {"キャプチャーした画像の縦、或は横のサイズがゼロ\nなので、アプリケーションを終了します.", "警告"};
  t.outside_screen = {"ウィンドをスクリーンの中に置いてください!", "警告"};
  t.copy_failed = {"コピーができません!", "警告"};
  t.open_failed = {"ファイルを開けません.", "エラー"};
  t.write_failed = {"ファイルに書き込めません.", "エラー"};
  t.bad_info_header = {"ビットマップのファイル構造ではありません.", "エラー"};
  t.save_dialog_error = {"GetSaveFileName エラー 0x%lx", "エラー"};
  t.too_tall = {"ウィンドの縦横比が大きすぎます.", "警告"};
  t.cannot_print = {"印刷をスタートできません.", "警告"};
  t.no_screen_access = {"X11 ディスプレイがないので、画面をキャプチャーできません.", "警告"};
  t.wayland = {"Wayland のデスクトップでは画面をキャプチャーできません.\n"
               "X11 (Xorg) のセッションでご使用ください.",
               "警告"};
  t.no_wallpaper = "(なし)";
  t.language_dialog = {"LANGSELECT_DLG_J", "使用中のWindows", "英語? 日本語?", "英語", "日本語", kJapaneseFont, 10,
                       {"ダイアログを表示できません", "システム・エラー"}};
  t.print_zoom_dialog.template_name = "PRINTZOOM_DLG_J";
  t.print_zoom_dialog.caption = "ズーム設定";
  t.print_zoom_dialog.label = "縮小ファクター (%) (20,21,...,99,100)";
  t.print_zoom_dialog.font_face = kJapaneseFont;
  t.print_zoom_dialog.font_points = 10;
  t.print_zoom_dialog.out_of_limits = "ズーム係数が範囲外です.\n前の値にセットします.";
  t.print_zoom_dialog.out_of_limits_caption = "警告";
  t.print_zoom_dialog.failure = {"ダイアログを表示できません.", "システム・エラー"};
  return t;
}

}  // namespace

const SnapImgTexts& TextsFor(bool japanese_ui) {
  static const SnapImgTexts english = English();
  static const SnapImgTexts japanese = Japanese();
  return japanese_ui ? japanese : english;
}

const platform::MenuTemplate& MenuFor(bool japanese_ui) {
  static const platform::MenuTemplate english =
      BuildMenu("SNAPIMG0", {"&Image", "&Capture", "Save As &BMP...", "Save As ICON (&16 C)...",
                             "Save As ICON (&256 C)...", "C&opy", "Pa&ste", "Printer Set&up...", "Print &Zoom...",
                             "&Print...", "&About...", "&How to Use...", "&Version...", "&Windows in Use", "&Exit"});
  static const platform::MenuTemplate japanese =
      BuildMenu("SNAPIMG1", {"ｲﾒｰｼﾞ(&I)", "ｷｬﾌﾟﾁｬｰ(&C)", "BMP保存(&B)...", "16色ICON保存(&1)...",
                             "256色ICON保存(&2)...", "ｺﾋﾟｰ(&O)", "ﾍﾟｰｽﾄ(&S)", "ﾌﾟﾘﾝﾀ設定(&U)...", "ｽﾞｰﾑ設定(&Z)...",
                             "ﾌﾟﾘﾝﾄ(&P)...", "御案内(&A)...", "使い方(&H)...", "ﾊﾞｰｼﾞｮﾝ(&V)...", "使用中のWindows(&W)",
                             "終了(&E)"});
  return japanese_ui ? japanese : english;
}

}  // namespace snapimg
