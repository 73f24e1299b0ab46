/*
 * Prints the window's current picture on one page. PrintPlot takes the client area as a bitmap,
 * asks for a printer, has ComputePrintLayout place the picture and sends it as a single job. Each
 * refusal returns before StartPage, so no page is begun for a plot that is turned down.
 */
#include "shell/frame/plot_printing.h"

#include <memory>

#include "shell/frame/print_layout.h"
#include "shell/image/dib.h"
#include "shell/platform/message_box.h"
#include "shell/platform/printing.h"
#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace shell {
namespace {

// The wait cursor for as long as the job is prepared, whichever way it ends.
class WaitCursor {
 public:
  WaitCursor() : previous_(platform::SetCursor(platform::Cursor::kWait)) {}
  ~WaitCursor() { platform::SetCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  platform::Cursor previous_;
};

}  // namespace

void PrinterSetup(platform::PrintSetup& setup, const platform::Window& window) {
  setup.ShowSetupDialog(&window);
}

void PrintPlot(const platform::Window& window, platform::PrintSetup& setup, int print_zoom,
               std::string_view job_name) {
  // Taken before the print dialog opens, so the picture holds the window as it was when printing
  // was asked for.
  Dib dib = BuildDib(window.ClientSurface());
  const platform::Rect client = window.ClientRect();
  const std::unique_ptr<platform::PrinterDevice> printer = setup.ShowPrintDialog(&window);
  if (!printer) return;
  // Lives until the function returns, so the early returns below also put the previous cursor
  // back.
  const WaitCursor wait;
  // A client of 800 by 600 laid out 4000 device pixels wide becomes 3000 high.
  const PrintLayout layout = ComputePrintLayout(printer->Metrics(), print_zoom, {client.Width(), client.Height()});
  if (!CheckDibHeader(&window, dib)) return;
  if (!layout.fits) {
    platform::MessageBox(&window, "Too large screen ratio Y/X.", "Warning",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
    return;
  }
  if (!printer->StartDoc(job_name)) {
    platform::MessageBox(&window, "Unable to start print job.", "Warning",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
    return;
  }
  printer->StartPage();
  const platform::Surface picture = DibToSurface(dib);
  printer->StretchImage(layout.destination, picture.View());
  printer->EndPage();
  printer->EndDoc();
}

}  // namespace shell
