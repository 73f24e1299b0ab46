#include "shell/frame/print_layout.h"

namespace shell {

PrintLayout ComputePrintLayout(const platform::PrinterMetrics& printer, int print_zoom, platform::Size client) {
  PrintLayout layout;
  layout.width = printer.width_mm * kPrintedShareInches * printer.dots_per_inch_x * print_zoom / 100;
  layout.max_height = printer.height_mm * kPrintedShareInches * printer.dots_per_inch_y * print_zoom / 100;
  // A window without width has no ratio to keep: it is refused like a too tall one.
  if (client.width <= 0) return layout;
  layout.height = static_cast<double>(client.height) * layout.width / client.width;
  layout.fits = layout.height <= layout.max_height;
  const int left = static_cast<int>(layout.width / 10);
  const int top = static_cast<int>(layout.max_height / 10);
  layout.destination = {left, top, left + static_cast<int>(layout.width), top + static_cast<int>(layout.height)};
  return layout;
}

}  // namespace shell
