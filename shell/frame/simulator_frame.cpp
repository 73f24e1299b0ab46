/*
 * Carries the main window from creation to the end of the message loop. Painting shows the
 * start-up picture until BeginPlot sets plot_exists, and after that the image captured by EndPlot.
 * Menu commands go through FrameCommand first, and only those it does not claim reach the
 * simulator's program. The handlers share repaint_suppressed, which makes a paint put off drawing
 * the plot. Exit and window destruction both end in CleanUp, which does its work once.
 */
#include "shell/frame/simulator_frame.h"

#include "shell/frame/image_export.h"
#include "shell/frame/language.h"
#include "shell/frame/plot_printing.h"
#include "shell/image/dib.h"
#include "shell/platform/application.h"
#include "shell/platform/launch.h"
#include "shell/platform/message_box.h"
#include "shell/platform/screen_saver.h"
#include "shell/platform/system_metrics.h"
#include "shell/resources/bitmap_resources.h"

namespace shell {

ScreenSaverSwitch DesktopScreenSaver() {
  return {platform::IsScreenSaveActive, platform::SetScreenSaveActive};
}

SimulatorFrame::SimulatorFrame(const SimulatorDescription& description, SimulatorProgram* program,
                               ScreenSaverSwitch screen_saver)
    : description_(description), program_(program), screen_saver_(std::move(screen_saver)) {}

SimulatorFrame::~SimulatorFrame() {
  // The clean-up runs while every part of the frame still exists.
  if (window_) window_->Destroy();
  // The icon bar was built on the window, so it goes first.
  icon_bar_.reset();
  window_.reset();
}

bool SimulatorFrame::Create() {
  // The icon is optional: when the resource cannot be loaded, creation goes on without it.
  if (const auto icon = LoadBitmapResource(description_.resource_folder, "ICON_1")) platform::SetProgramIcon(*icon);
  screen_ = {platform::GetSystemMetrics(platform::SystemMetric::kCxScreen),
             platform::GetSystemMetrics(platform::SystemMetric::kCyScreen)};
  platform::WindowDescription d;
  d.class_name = description_.class_name;
  d.title = description_.title;
  d.style = platform::WindowStyle::kOverlapped;
  // A margin of 5 percent on each side leaves 90 percent for the window. On a 1920 by 1080 screen
  // the frame runs from (96, 54) to (1824, 1026).
  const int left = static_cast<int>(0.05 * screen_.width);
  const int top = static_cast<int>(0.05 * screen_.height);
  d.frame = {left, top, left + static_cast<int>(0.9 * screen_.width), top + static_cast<int>(0.9 * screen_.height)};
  d.menu = &description_.menu;
  window_ = platform::Window::Create(d, *this);
  if (!window_) return false;
  // Until this assignment icon_bar_ is null, which is why the handlers and EndPlot test it before
  // use.
  icon_bar_ = std::make_unique<IconBar>(description_, *window_);
  return icon_bar_->Create();
}

void SimulatorFrame::OnCreate(platform::Window& window) {
  startup_picture_ = LoadBitmapResource(description_.resource_folder, "IBMP_1");
  window.Show(platform::ShowCommand::kNormal);
  window.Update();
  if (window.IsVisible()) DrawStartupPicture(window, true);
  plot_exists = false;
  japanese_ui = DetectJapaneseSystem();
  // The flag is set only when the screen saver was found active, so CleanUp never switches on one
  // that the user had off.
  if (screen_saver_.is_active()) {
    screen_saver_.set_active(false);
    screensaver_was_active = true;
  }
}

// At creation the picture is centred; later it keeps to the top-left corner
// on an axis the client area is too small for.
void SimulatorFrame::DrawStartupPicture(platform::Window& window, bool at_creation) {
  if (!startup_picture_) return;
  const platform::Rect client = window.ClientRect();
  const int w = startup_picture_->Width();
  const int h = startup_picture_->Height();
  // For a picture 300 wide, a client width of 302 gives x = 151 - 150 = 1, while 301 gives 0. At
  // creation a client width of 200 gives -50, so the picture loses the same amount on both sides.
  const int x = (!at_creation && client.Width() < w + 2) ? 0 : client.Width() / 2 - w / 2;
  const int y = (!at_creation && client.Height() < h + 2) ? 0 : client.Height() / 2 - h / 2;
  auto dc = window.GetDC();
  dc->CopyFrom(*startup_picture_, {0, 0, w, h}, {x, y});
}

void SimulatorFrame::RepaintPlot(platform::Window& window) { RepaintFromOffscreen(offscreen, window); }

void SimulatorFrame::OnPaint(platform::Window& window) {
  if (!plot_exists) {
    DrawStartupPicture(window, false);
    return;
  }
  if (repaint_suppressed) {
    // The plot comes back at the next paint, as it always must.
    repaint_suppressed = false;
    window.Invalidate(false);
  } else {
    RepaintPlot(window);
  }
  if (icon_bar_) icon_bar_->EnablePlotButtons();
}

void SimulatorFrame::OnMove(platform::Window& window, platform::Point) {
  if (plot_exists) {
    RepaintPlot(window);
  } else {
    DrawStartupPicture(window, false);
  }
}

void SimulatorFrame::OnSize(platform::Window& window, platform::Size client, bool minimized) {
  // A suppressed plot is drawn here at once and the suppression ends, so the next paint draws
  // normally instead of putting the plot off once more.
  if (plot_exists && repaint_suppressed) {
    RepaintPlot(window);
    repaint_suppressed = false;
  }
  if (!minimized && icon_bar_) icon_bar_->Resize(client.width);
}

void SimulatorFrame::OnSetCursor(platform::Window& window) {
  if (!icon_bar_) return;
  HintStrip strip{.erased = hint_text, .shown = {}, .japanese = japanese_ui};
  // Away from the buttons `shown` stays empty and hint_text keeps the last hint, so the following
  // call names that hint as the one to erase again.
  if (const IconBarButton* button = HintButtonAt(description_, window.CursorPosition(), plot_exists)) {
    hint_text = button->hint;
    strip.shown = hint_text;
  }
  icon_bar_->ShowHint(strip);
}

void SimulatorFrame::OnInitMenu(platform::Window& window) {
  for (const int id : {kSaveAsCommand, kPrintCommand, kCopyCommand}) window.EnableMenuItem(id, plot_exists);
  // This loop comes second so that a command listed as always grey stays grey even if the first
  // loop has just enabled it.
  for (const int id : description_.always_grey_commands) window.EnableMenuItem(id, false);
}

// Selecting a menu item holds back the next repaint of the plot. The flag is lowered again in
// several places, among them OnPaint, BeginPlot, the help boxes and the printer setup.
void SimulatorFrame::OnMenuSelect(platform::Window&, int) { repaint_suppressed = true; }

void SimulatorFrame::OnCommand(platform::Window&, int id, int) {
  // The frame has first claim: an id used by both the frame and the program never reaches the
  // program.
  if (FrameCommand(id)) return;
  if (program_ != nullptr) program_->OnProgramCommand(*this, id);
}

bool SimulatorFrame::FrameCommand(int id) {
  switch (id) {
    case kSaveAsCommand: SaveAs(); return true;
    case kPrinterSetupCommand: PrinterSetupCommand(); return true;
    case kPrintZoomCommand: PrintZoom(); return true;
    case kPrintCommand: Print(); return true;
    case kExitCommand:
      // If destroying the window brings OnDestroy, its CleanUp call finds cleaned_up_ set and
      // returns, so the quit message is posted once.
      CleanUp();
      window_->Destroy();
      return true;
    case kCopyCommand: Copy(); return true;
    default: break;
  }
  if (id == description_.language_command) {
    Language();
    return true;
  }
  for (const ToolLaunch& tool : description_.tools) {
    if (tool.command != id) continue;
    // WinExec reports success with a value above 32. The command counts as handled even when the
    // launch fails, so the program is not asked about it too.
    if (platform::WinExec(tool.file_name) <= 32) {
      platform::MessageBox(window_.get(), tool.failure_message, "Error",
                           {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
    }
    return true;
  }
  for (const HelpBox& box : description_.help) {
    if (box.command != id) continue;
    platform::MessageBox(window_.get(), box.text, box.caption);
    repaint_suppressed = false;
    return true;
  }
  return false;
}

void SimulatorFrame::SaveAs() {
  // When the check fails the command ends here with the flag untouched. Otherwise the flag is up
  // while the image is saved and is lowered afterwards, whatever the outcome. Copy and Print
  // follow the same steps.
  if (!CheckWindowInsideScreen(*window_, screen_)) return;
  repaint_suppressed = true;
  SaveAsBitmap(*window_);
  repaint_suppressed = false;
}

void SimulatorFrame::Copy() {
  if (!CheckWindowInsideScreen(*window_, screen_)) return;
  repaint_suppressed = true;
  CopyToClipboard(*window_);
  repaint_suppressed = false;
}

void SimulatorFrame::Print() {
  if (!CheckWindowInsideScreen(*window_, screen_)) return;
  repaint_suppressed = true;
  PrintPlot(*window_, print_setup_, print_zoom, description_.print_job_name);
  repaint_suppressed = false;
}

void SimulatorFrame::PrintZoom() { PrintZoomDialog(*window_, description_.print_zoom_controls, print_zoom); }

void SimulatorFrame::PrinterSetupCommand() {
  PrinterSetup(print_setup_, *window_);
  repaint_suppressed = false;
}

void SimulatorFrame::Language() { LanguageDialog(*window_, description_.language_controls, japanese_ui); }

void SimulatorFrame::BeginPlot() {
  // plot_exists tells which image the frame holds: the start-up picture before the first plot, the
  // off-screen image later. It must therefore be tested before it is set below.
  if (plot_exists) {
    ReleaseOffscreenImage(offscreen);
  } else {
    startup_picture_.reset();
  }
  plot_exists = true;
  {
    auto dc = window_->GetDC();
    dc->Fill(window_->ClientRect(), platform::kWhite);
  }
  // Choosing the command that started the drawing may have raised the flag through OnMenuSelect.
  // Left up, it would put off the next repaint.
  repaint_suppressed = false;
}

void SimulatorFrame::EndPlot() {
  CaptureOffscreenImage(offscreen, *window_);
  // The window shows what was just captured: repainting it from the capture
  // would change no pixel, so the image buttons are enabled at once.
  if (icon_bar_) icon_bar_->EnablePlotButtons();
}

void SimulatorFrame::CleanUp() {
  if (cleaned_up_) return;
  // Set before the work, so that a call arriving while the clean-up is under way does nothing.
  cleaned_up_ = true;
  if (plot_exists) {
    ReleaseOffscreenImage(offscreen);
  } else {
    startup_picture_.reset();
  }
  if (screensaver_was_active) screen_saver_.set_active(true);
  platform::PostQuitMessage(0);
}

void SimulatorFrame::OnDestroy(platform::Window&) { CleanUp(); }

}  // namespace shell
