// What the two calculator windows share beneath their periodic table: the
// metrics of the layout, a row of number keys, the bottom row of buttons,
// the drawn group frames and result boxes, and the results redrawn by
// erasing the texts last shown in white.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calculators/core/reaction.h"
#include "shell/periodic_table/periodic_table_layout.h"
#include "shell/platform/surface.h"
#include "shell/platform/window.h"

namespace calculators {

// u = cell width, h = cell height, m = margin, all in pixels.
struct CalculatorMetrics {
  int u = 0;
  int h = 0;
  int m = 20;
  int half_w = 0;    // u / 2
  int text_pad = 0;  // h / 5
};
CalculatorMetrics MetricsOf(periodic_table::CellSize cell);

// "0" to "9" then "." at x = u ... 11u, sending first_id ... first_id + 10.
void AddNumberKeys(platform::Window& window, const CalculatorMetrics& k, int first_id, int y);
// "Clear" at x = u, then "About", "Version" and "Close", u high and 3u + h wide.
void AddBottomRow(platform::Window& window, const CalculatorMetrics& k, int clear_id, int y);

// A group frame of single lines from x = u / 2 to u / 2 + 19u, its caption
// in a gap of the top edge.
struct GroupFrame {
  std::string_view caption;
  int caption_y;
  int top;
  int bottom;
};

// The three result texts: the formula line and the two numbers.
struct ResultTexts {
  std::string formula;
  std::string first;   // mean atomic number
  std::string second;  // mean atomic weight or density
};

class CalculatorFrame {
 public:
  // results_top: the top of the formula box; the number boxes lie below it.
  CalculatorFrame(const CalculatorMetrics& metrics, std::span<const GroupFrame> groups, int results_top);

  // The group frames and the three result boxes, in black.
  void Draw(platform::Surface& surface) const;
  // A paint: the frame and the current texts.
  void Paint(platform::Surface& surface, const ResultTexts& texts) const;
  // A refresh: the frame, the texts last shown erased in white, the new ones
  // drawn in black and remembered.
  void Redraw(platform::Surface& surface, const ResultTexts& texts);

 private:
  void DrawTexts(platform::Surface& surface, const ResultTexts& texts, platform::Colour colour) const;

  CalculatorMetrics k_;
  std::span<const GroupFrame> groups_;
  int results_top_;
  ResultTexts shown_;  // as last drawn, the numbers followed by five blanks
};

// The message box of a refused key, when the reaction is one.
void ShowWrongProcedure(const platform::Window& window, Reaction reaction);

}  // namespace calculators
