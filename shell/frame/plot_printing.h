// The print commands of the frame: printer setup, the print zoom dialog and
// printing the plot on one page.
#pragma once

#include <string>
#include <string_view>

#include "shell/frame/dialog_failure.h"
#include "shell/frame/simulator_description.h"

namespace platform {
class PrintSetup;
class Window;
}

namespace shell {

inline constexpr int kMinPrintZoom = 20;
inline constexpr int kMaxPrintZoom = 100;

// The setup form of the print dialog.
void PrinterSetup(platform::PrintSetup& setup, const platform::Window& window);

// The texts of the zoom dialog and its messages, in one language.
struct PrintZoomTexts {
  std::string template_name = "PRINTZOOM_DLG";
  std::string caption = "Print Zoom";
  std::string label = "Zoom Out Factor (%) (20,21,...,99,100)";
  std::string font_face;  // empty: the default font
  int font_points = 0;
  std::string out_of_limits = "Zoom out factor was out of the limits\nso that the previous value has been set.";
  std::string out_of_limits_caption = "Warning";
  DialogFailureText failure;
};

// The zoom dialog: edits `print_zoom`; a typed value out of 20..100 is
// refused after the dialog with a warning and the previous zoom is kept.
void PrintZoomDialog(const platform::Window& window, const PrintZoomControls& controls, int& print_zoom,
                     const PrintZoomTexts& texts = {});

// Prints the plot below the icon bar, `print_zoom` percent wide, as the
// document `job_name`.
void PrintPlot(const platform::Window& window, platform::PrintSetup& setup, int print_zoom,
               std::string_view job_name);

}  // namespace shell
