/*
 * Lays out and draws the part of a calculator window below the periodic table, with every position
 * derived from the cell size. The free functions add the buttons, while CalculatorFrame draws
 * lines and texts straight onto a surface. The frame remembers the texts of its last Redraw,
 * because the next one erases them by drawing the same strings again in white.
 */
#include "calculators/window/calculator_window.h"

#include "shell/platform/font.h"
#include "shell/platform/message_box.h"

namespace calculators {

using platform::Point;
using platform::Rect;

CalculatorMetrics MetricsOf(periodic_table::CellSize cell) {
  // The divisions drop the remainder: a cell 35 wide and 24 high gives half_w 17 and text_pad 4.
  return {cell.width, cell.height, 20, cell.width / 2, cell.height / 5};
}

void AddNumberKeys(platform::Window& window, const CalculatorMetrics& k, int first_id, int y) {
  static constexpr std::string_view kKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};
  for (int i = 0; i < 11; ++i) {
    const int x = (i + 1) * k.u;
    window.AddButton(first_id + i, {x, y, x + k.u, y + k.h}, kKeys[i], false);
  }
}

void AddBottomRow(platform::Window& window, const CalculatorMetrics& k, int clear_id, int y) {
  struct Place {
    int id;
    int x;
    std::string_view text;
  };
  // With the common width 3u + h, the last three buttons end at 11u, 15u and 19u. Close thus lines
  // up with the right edge of the formula box.
  const Place kPlaces[] = {
      {clear_id, k.u, "Clear"},
      {periodic_table::kAboutButton, 8 * k.u - k.h, "About"},
      {periodic_table::kVersionButton, 12 * k.u - k.h, "Version"},
      {periodic_table::kCloseButton, 16 * k.u - k.h, "Close"},
  };
  const int width = 3 * k.u + k.h;
  for (const Place& p : kPlaces) window.AddButton(p.id, {p.x, y, p.x + width, y + k.u}, p.text, false);
}

// The span does not own the group frames, so the array behind it must outlive this object.
CalculatorFrame::CalculatorFrame(const CalculatorMetrics& metrics, std::span<const GroupFrame> groups,
                                 int results_top)
    : k_(metrics), groups_(groups), results_top_(results_top) {}

void CalculatorFrame::Draw(platform::Surface& s) const {
  const int u = k_.u;
  const int y0 = results_top_;
  s.Rectangle({u, y0, 19 * u, y0 + u}, platform::kBlack);
  s.Rectangle({2 * u, y0 + u + 3, 9 * u - 2, y0 + 2 * u + 3}, platform::kBlack);
  s.Rectangle({12 * u, y0 + u + 3, 19 * u, y0 + 2 * u + 3}, platform::kBlack);
  const int left = k_.half_w;
  const int right = k_.half_w + 19 * u;
  for (const GroupFrame& g : groups_) {
    s.TextOut({u, g.caption_y}, g.caption, platform::kBlack);
    // The top edge is drawn in two pieces that stop 2 pixels short of the caption on either side,
    // so the measured width must belong to the same text as drawn.
    const int caption_width = platform::TextExtent(g.caption).width;
    s.Line({left, g.top}, {u - 2, g.top}, platform::kBlack);
    s.Line({u + caption_width + 2, g.top}, {right, g.top}, platform::kBlack);
    s.Line({right, g.top}, {right, g.bottom}, platform::kBlack);
    s.Line({right, g.bottom}, {left, g.bottom}, platform::kBlack);
    s.Line({left, g.bottom}, {left, g.top}, platform::kBlack);
  }
}

// The white and the black pass both come through here, so old texts are erased at exactly the
// positions where they were drawn.
void CalculatorFrame::DrawTexts(platform::Surface& s, const ResultTexts& texts, platform::Colour colour) const {
  const int u = k_.u;
  const int pad = k_.text_pad;
  const int numbers_y = results_top_ + u + 3 + pad;
  s.TextOut({u + pad, results_top_ + pad}, texts.formula, colour);
  s.TextOut({2 * u + pad, numbers_y}, texts.first, colour);
  s.TextOut({12 * u + pad, numbers_y}, texts.second, colour);
}

// shown_ is left alone here, so the texts passed should be those of the last Redraw; others would
// not be erased by the next one.
void CalculatorFrame::Paint(platform::Surface& s, const ResultTexts& texts) const {
  Draw(s);
  DrawTexts(s, texts, platform::kBlack);
}

void CalculatorFrame::Redraw(platform::Surface& s, const ResultTexts& texts) {
  Draw(s);
  // White must come before black, or erasing the old text would also wipe the pixels it shares
  // with the new one. On the first call shown_ is empty and nothing is erased.
  DrawTexts(s, shown_, platform::kWhite);
  DrawTexts(s, texts, platform::kBlack);
  shown_ = {texts.formula, texts.first + "     ", texts.second + "     "};
}

// Reactions such as kTyped and kRefreshed return without a box, so a caller can pass on the
// reaction of every press.
void ShowWrongProcedure(const platform::Window& window, Reaction reaction) {
  if (reaction != Reaction::kRefused && reaction != Reaction::kRefusedAndCleared) return;
  platform::MessageBox(&window, kWrongProcedureText, kWrongProcedureCaption,
                       {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
}

}  // namespace calculators
