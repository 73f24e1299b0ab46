// The texts of the "WARNING" box for the fields several simulators share.
#pragma once

#include <string_view>

namespace simcore {

inline constexpr std::string_view kEoWarning = "Input a proper value!\n       (0.5<=Eo<=500)";
inline constexpr std::string_view kTiltWarning = "Input a proper value!\n            (0<=T<90)";
inline constexpr std::string_view kAtomicWeightWarning = "Input a proper value!\n           (1<=W<=260)";
inline constexpr std::string_view kDensityWarning = "Input a proper value!\n           (0<Rho<23)";
// Films and gases take the elements up to 92, whose data the records hold; a
// bulk specimen or a foil may be any element up to 99.
inline constexpr std::string_view kAtomicNumberTo92Warning = "Input a proper value!\n           (1<=Z<=92)";
inline constexpr std::string_view kAtomicNumberTo99Warning = "Input a proper value!\n           (1<=Z<=99)";

}  // namespace simcore
