// Where a plot goes on the printed page: its width a print-zoom percentage
// of 80 percent of the printable width, its height after the window's
// aspect ratio, a tenth of each limit in from the top-left corner.
#pragma once

#include "shell/platform/geometry.h"
#include "shell/platform/printing.h"

namespace shell {

// Millimetres to inches (1 / 25.4), times the 80 percent of the page used.
inline constexpr double kPrintedShareInches = 0.031496062992126;

struct PrintLayout {
  double width = 0;       // device pixels
  double height = 0;
  double max_height = 0;  // the page's height limit at this zoom
  platform::Rect destination;
  // False when the window is too tall for the page ("Too large screen ratio Y/X.").
  bool fits = false;
};

// `client` is the whole client area, icon-bar strip included, whose ratio
// the printed picture keeps.
PrintLayout ComputePrintLayout(const platform::PrinterMetrics& printer, int print_zoom, platform::Size client);

}  // namespace shell
