// What a command lets a sweep vary: each parameter's name, the check of the
// option that gives it on its own, and how a value enters the options.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/option_checks.h"
#include "batch/sweep_grid.h"

namespace mcsim {

template <class Options>
struct SweepParam {
  std::string name;  // such as "eo" or "film2.thickness"
  ValueCheck check;  // the option's check of a value, with its message
  // Stores a checked value's text in the options and converts it, as the
  // option would have.
  std::function<void(Options&, std::string_view)> set;
};

template <class Options>
using SweepParams = std::vector<SweepParam<Options>>;

// The check of one part of a material option (such as Z of Z,W,RHO) swept
// on its own: the dialog's check of that field, the message naming `name`.
inline ValueCheck SweptPartCheck(const std::string& name, std::size_t capacity, const FieldPart& part) {
  return FieldCheck("--sweep " + name, capacity, ByNumber(part.accepted), part.warning);
}

// Turns options.sweep_texts into options.sweep, refusing a bad
// --sweep value or any value its parameter's check refuses.
template <class Options>
std::optional<std::string> FinishSweep(Options& options, const SweepParams<Options>& params) {
  if (options.sweep_texts.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const SweepParam<Options>& param : params) names.push_back(param.name);
  SweepGridParse grid = ParseSweepGrid(options.sweep_texts, names);
  if (!grid.error.empty()) return grid.error;
  for (const SweepAxis& axis : grid.axes) {
    const SweepParam<Options>& param = params[std::find(names.begin(), names.end(), axis.name) - names.begin()];
    for (const std::string& value : axis.values)
      if (std::optional<std::string> refused = param.check(value)) return refused;
  }
  options.sweep = std::move(grid.axes);
  return std::nullopt;
}

// The options of one point of the grid: `base` with each axis's value set.
template <class Options>
Options PointOptions(const Options& base, const SweepParams<Options>& params, std::size_t point) {
  Options options = base;
  options.sweep_texts.clear();
  options.sweep.clear();
  const std::vector<std::string_view> values = PointValues(base.sweep, point);
  for (std::size_t a = 0; a < values.size(); ++a)
    for (const SweepParam<Options>& param : params)
      if (param.name == base.sweep[a].name) param.set(options, values[a]);
  return options;
}

}  // namespace mcsim
