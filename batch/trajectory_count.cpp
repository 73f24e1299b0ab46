/*
 * Vets the --traj text in two stages, because its range depends on the generator: a lenient pass
 * during parsing, then a strict one. CountCheck chains both once the generator is known.
 */
#include "batch/trajectory_count.h"

#include <algorithm>
#include <utility>

namespace mcsim {
namespace {

// The limit is also spelled out in TrajectoryCountHelp; both texts must follow
// kMaxCounterTrajectories.
constexpr char kCounterRange[] = "--rng counter takes 1 to 1000000000 trajectories";

bool CounterAccepts(std::string_view text) { return WholeNumber(text, 1, kMaxCounterTrajectories).has_value(); }

}  // namespace

std::string TrajectoryCountHelp(std::string_view dialog_range) {
  return std::string(dialog_range) + "\n(1 to 1000000000 with --rng counter)";
}

ValueCheck TrajectoryCountCheck(ValueCheck dialog) {
  return [dialog = std::move(dialog)](std::string_view text) -> std::optional<std::string> {
    // Any run of digits waits for the generator's range.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    // Empty or signed text is judged here, while "0" passes above and fails the counter's minimum
    // later.
    return dialog(text);
  };
}

std::optional<std::string> CheckTrajectoryCount(std::string_view text, RngKind rng, const ValueCheck& dialog) {
  if (rng == RngKind::kTable) return dialog(text);
  if (CounterAccepts(text)) return std::nullopt;
  return RefusedValue("--traj", text, kCounterRange);
}

ValueCheck CountCheck(RngKind rng, ValueCheck dialog) {
  // Copied into the parsing check, not moved, since the second check calls it too.
  return [rng, parsing = TrajectoryCountCheck(dialog), dialog](std::string_view text) {
    if (std::optional<std::string> refused = parsing(text)) return refused;
    return CheckTrajectoryCount(text, rng, dialog);
  };
}

}  // namespace mcsim
