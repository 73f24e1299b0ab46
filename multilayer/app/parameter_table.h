// Command 156: a ruled table of the specimen, one row per film and one for
// the substrate, drawn into the window and captured like a plot.
#pragma once

#include "multilayer/app/layermc_state.h"
#include "shell/frame/simulator_frame.h"

namespace layermc {

// Column widths of the table, pixels: "No." and the value columns; the
// material column spans one of each.
inline constexpr int kTableFirstColumn = 73;
inline constexpr int kTableValueColumn = 81;
inline constexpr int kTableWidth = 2 * kTableFirstColumn + 5 * kTableValueColumn;  // 551
inline constexpr int kTableTop = 60;

void ShowParameterTable(shell::SimulatorFrame& frame, const LayerMcState& state);

}  // namespace layermc
