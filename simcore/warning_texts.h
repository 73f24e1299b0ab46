// The texts of the "WARNING" box for the fields several simulators share.
#pragma once

#include <string_view>

namespace simcore {

inline constexpr std::string_view kEoWarning = "Input a proper value!\n       (0.5<=Eo<=500)";
inline constexpr std::string_view kTiltWarning = "Input a proper value!\n            (0<=T<90)";
inline constexpr std::string_view kAtomicWeightWarning = "Input a proper value!\n           (1<=W<=260)";
inline constexpr std::string_view kDensityWarning = "Input a proper value!\n           (0<Rho<23)";
// The specimens of the gas-path and foil simulators may be any Z up to 99.
inline constexpr std::string_view kAtomicNumberTo99Warning = "Input a proper value!\n           (1<=Z<=99)";

}  // namespace simcore
