// --traj under either generator: the table keeps the dialog's count and its
// warning; the counter generator takes whole numbers up to 10^9.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "batch/option_checks.h"
#include "batch/run_options.h"

namespace mcsim {

inline constexpr int kMaxCounterTrajectories = 1000000000;

// Help text of --traj: the dialog's range `dialog_range`, then the counter's.
std::string TrajectoryCountHelp(std::string_view dialog_range);

// The check while parsing, before --rng is known: what `dialog` accepts or
// what the counter generator takes. CheckTrajectoryCount decides afterwards.
ValueCheck TrajectoryCountCheck(ValueCheck dialog);

// The message refusing `text` as the count of a run on `rng`, or nullopt.
std::optional<std::string> CheckTrajectoryCount(std::string_view text, RngKind rng, const ValueCheck& dialog);

// Both checks of --traj, as the option runs them, for a run on `rng`: for
// a value given elsewhere, such as each count of a sweep.
ValueCheck CountCheck(RngKind rng, ValueCheck dialog);

}  // namespace mcsim
