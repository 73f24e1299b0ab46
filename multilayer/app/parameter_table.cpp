/*
 * Draws the specimen of the last run as a ruled table straight into the window, between BeginPlot
 * and EndPlot. Sizes come from the default font and the film count, and a window too small for
 * them gets a warning instead. Rules are drawn first, then the title and the cells, which share
 * the same column positions.
 */
#include "multilayer/app/parameter_table.h"

#include <string>

#include "multilayer/app/slot_label.h"
#include "physics/number_text.h"
#include "shell/platform/font.h"
#include "shell/platform/message_box.h"
#include "shell/platform/surface.h"

namespace layermc {

void ShowParameterTable(shell::SimulatorFrame& frame, const LayerMcState& state) {
  frame.BeginPlot();
  platform::Window& window = frame.window();
  const platform::Rect client = window.ClientRect();
  const platform::FontMetrics metrics = platform::Font::Default().Metrics();
  const int row_height = metrics.height + metrics.external_leading + 1;
  const int inset = metrics.external_leading + 1;
  const ParameterStore& params = state.last_run_params;
  // Taken from the same copy as the layers, so the row count fits the run shown even if the dialog
  // has changed the film count since.
  const int ln = params.run.ln;
  // Centres the 551-pixel table: a client width of 800 gives (800 - 551) / 2 = 124. Widths up to
  // 552 give 0 or less and are refused below.
  const int x0 = (client.Width() - kTableWidth) / 2;
  if (x0 <= 0 || client.Height() < (ln + 2) * row_height + kTableTop) {
    platform::MessageBox(&window, "Please expand the window\nso as to display the parameter table.", "Warning",
                         {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
    return;
  }
  {
    // The enclosing block ends the life of dc before EndPlot is called.
    auto dc = window.GetDC();
    platform::Surface& s = dc.surface();
    const int bottom = kTableTop + (ln + 2) * row_height;
    // One header row, ln films and the substrate make ln + 2 rows, hence ln + 3 rules. With ln =
    // 3, k runs from 0 to 5 and the last rule lies at bottom.
    for (int k = 0; k <= ln + 2; ++k) {
      const int y = kTableTop + k * row_height;
      s.Line({x0, y}, {x0 + kTableWidth, y}, platform::kBlack);
    }
    // The value rules fall at x0 + 146 + 81k, that is 227, 308, 389, 470 and 551; the last is the
    // right edge.
    const int first_value = x0 + 2 * kTableFirstColumn;
    int verticals[] = {x0, x0 + kTableFirstColumn, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 5; ++k) verticals[k + 1] = first_value + k * kTableValueColumn;
    for (const int x : verticals) s.Line({x, kTableTop}, {x, bottom}, platform::kBlack);

    s.TextOut({client.Width() / 2 - 140, 40}, "Parameters for Monte Carlo Simulation", platform::kBlack);
    const int columns[] = {x0,
                           x0 + kTableFirstColumn,
                           first_value + kTableValueColumn,
                           first_value + 2 * kTableValueColumn,
                           first_value + 3 * kTableValueColumn,
                           first_value + 4 * kTableValueColumn};
    auto cell = [&](int row, int column, const std::string& text) {
      s.TextOut({columns[column] + 4, kTableTop + row * row_height + inset}, text, platform::kBlack);
    };
    const char* headers[] = {"No.", "Material", "Atom. No.", "Atom. Wt.", "Density", "Thickness"};
    for (int c = 0; c < 6; ++c) cell(0, c, headers[c]);
    for (int i = 0; i <= ln; ++i) {
      const LayerParams& layer = params.layers[i];
      cell(i + 1, 0, SlotLabel(i, ln));
      cell(i + 1, 1, std::string(layer.name.text.View()));
      cell(i + 1, 2, mcphysics::GcvtText(layer.z, 8));
      cell(i + 1, 3, mcphysics::GcvtText(layer.w, 8));
      cell(i + 1, 4, mcphysics::GcvtText(layer.rho, 8));
      // The substrate, slot ln, has no thickness, so its cell stays blank.
      if (i < ln) cell(i + 1, 5, mcphysics::GcvtText(layer.thickness, 8));
    }
  }
  frame.EndPlot();
}

}  // namespace layermc
