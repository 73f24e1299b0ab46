// The header line of a run's parameters above its plot, which an
// interrupted run replaces.
#pragma once

#include <string_view>

#include "shell/platform/surface.h"

namespace shell {

// Where LAYERMC, FOILMC and VAPORMC show it.
inline constexpr platform::Point kRunHeaderAt{5, 30};

// Erases `shown` at `at` and draws `now` there.
inline void ReplaceRunHeader(platform::Surface& surface, platform::Point at, std::string_view shown,
                             std::string_view now) {
  surface.TextOut(at, shown, platform::kWhite);
  surface.TextOut(at, now, platform::kBlack);
}

}  // namespace shell
