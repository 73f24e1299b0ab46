// Starts SNAPIMG on a real display (Xvfb in the tests), brings up one of its
// menus, boxes or dialogs, and writes a screenshot of the screen to the path
// given:
//   menu_en, menu_ja          the menu in English, in Japanese
//   about_en, about_ja        the About box
//   howto_ja                  the How to Use box in Japanese
//   language_ja, zoom_ja      the Japanese language and print zoom dialogs
//   outside_en                the window check's message, after a paste
//   zero_ja                   the zero-size capture message in Japanese
//   captured                  a plot captured by a drag, in the window
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "capture/snapimg_program.h"
#include "shell/platform/application.h"
#include "shell/platform/automation.h"
#include "shell/platform/clipboard.h"
#include "shell/platform/clock.h"
#include "shell/platform/screen_capture.h"

namespace {

namespace automation = platform::automation;
using platform::Rgb;

void Settle() {
  for (int i = 0; i < 15; ++i) {
    platform::ProcessPendingEvents();
    platform::WaitMilliseconds(30);
  }
}

// A configuration directory of the scene's own, with the code page chosen.
void UseCodePage(std::string_view scene, bool japanese) {
  const std::filesystem::path dir = std::filesystem::current_path() / ("snapimg_" + std::string(scene) + "_config");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "system.ini") << "[boot.description]\ncodepage=" << (japanese ? "932" : "437") << "\n";
  setenv("MCSUITE_CONFIG_DIR", dir.c_str(), 1);
}

// Something to capture: a small plot of trajectories under a specimen line.
class PlotWindow : public platform::WindowHandler {
 public:
  void OnPaint(platform::Window& window) override {
    auto dc = window.GetDC();
    const platform::Rect r = window.ClientRect();
    dc->Fill(r, platform::kWhite);
    dc->Line({10, 40}, {r.right - 10, 40}, platform::kBlack);
    for (int i = 0; i < 24; ++i) {
      platform::Point p{r.Width() / 2, 10};
      for (int step = 0; step < 12; ++step) {
        const platform::Point q{p.x + ((i * 7 + step * 13) % 23) - 11, p.y + 4 + (i + step) % 9};
        dc->Line(p, q, Rgb(255 - step * 18, 0, 0));
        p = q;
      }
    }
    dc->TextOut({12, r.bottom - 24}, "BS coefficient = 12.19%", Rgb(0, 0, 255));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(
        stderr,
        "usage: snapimg_screenshot "
        "menu_en|menu_ja|about_en|about_ja|howto_ja|language_ja|zoom_ja|outside_en|zero_ja|captured OUTPUT.png\n");
    return 2;
  }
  const std::string_view scene = argv[1];
  const std::string path = argv[2];
  UseCodePage(scene, scene.ends_with("_ja"));
  platform::Application application(argc, argv);
  automation::Start();
  snapimg::SnapImgProgram program;
  if (!program.Start()) return 1;
  Settle();
  platform::Window& window = program.window();
  if (scene.starts_with("menu_")) return automation::PhotographMenu(window, 0, path) ? 0 : 1;
  if (scene.starts_with("about_") || scene == "howto_ja") {
    automation::PhotographNextMessageBox(path);
    window.SendCommand(scene == "howto_ja" ? snapimg::kHowToUseCommand : snapimg::kAboutCommand);
    return std::filesystem::exists(path) ? 0 : 1;
  }
  if (scene == "language_ja" || scene == "zoom_ja") {
    bool saved = false;
    automation::OnDialog(scene == "zoom_ja" ? "PRINTZOOM_DLG_J" : "LANGSELECT_DLG_J", [&](automation::DialogDriver& d) {
      Settle();
      saved = automation::SaveScreenshot(path);
      d.CloseFromSystemMenu();
    });
    window.SendCommand(scene == "zoom_ja" ? snapimg::kPrintZoomCommand : snapimg::kLanguageCommand);
    return saved ? 0 : 1;
  }
  if (scene == "outside_en") {
    platform::Surface picture(200, 120, Rgb(0, 128, 128));
    picture.Fill({20, 20, 180, 100}, Rgb(255, 255, 0));
    platform::PutClipboardBitmap(picture.View());
    window.SendCommand(snapimg::kPasteCommand);
    const platform::Rect w = window.WindowRect();
    window.MoveTo({700, w.top, 700 + w.Width(), w.bottom});
    Settle();
    automation::PhotographNextMessageBox(path);
    window.SendCommand(snapimg::kSaveBmpCommand);
    return std::filesystem::exists(path) ? 0 : 1;
  }
  PlotWindow plot_handler;
  platform::WindowDescription d;
  d.class_name = "Plot";
  d.title = "Plot";
  d.frame = {260, 120, 260 + 320, 120 + 240};
  const std::unique_ptr<platform::Window> plot = platform::Window::Create(d, plot_handler);
  plot->Show(platform::ShowCommand::kNormal);
  Settle();
  const platform::Point o = plot->ClientToScreen({0, 0});
  window.SendCommand(snapimg::kCaptureCommand);
  if (scene == "zero_ja") {
    automation::PhotographNextMessageBox(path);
    automation::DragOnScreen({o.x + 40, o.y + 20}, {o.x + 40, o.y + 120});
    return std::filesystem::exists(path) ? 0 : 1;
  }
  automation::DragOnScreen({o.x + 10, o.y + 0}, {o.x + 300, o.y + 236});
  Settle();
  return automation::SaveScreenshot(path) ? 0 : 1;
}
