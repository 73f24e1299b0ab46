// The CSV form of a run's bins: a "distribution,bin,count" header, then one
// row per bin.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mcsim {

inline constexpr char kBinsCsvHeader[] = "distribution,bin,count\n";

// Rows "<name>,<i>,<count>" of bins indexed from 0.
template <class Bins>
void AppendBinRows(std::string& csv, std::string_view name, const Bins& bins) {
  for (std::size_t i = 0; i < bins.size(); ++i)
    csv.append(name).append(",").append(std::to_string(i)).append(",").append(std::to_string(bins[i])).append("\n");
}

// Rows "spatial,<b>,<count>" for b = -100 to 100, from the bins of the
// positive side (element b) and of the negative side (element -b).
template <class Bins>
void AppendSpatialRows(std::string& csv, const Bins& pos_bins, const Bins& neg_bins) {
  for (int b = -100; b <= 100; ++b) {
    const auto count = b < 0 ? neg_bins[-b] : pos_bins[b];
    csv.append("spatial,").append(std::to_string(b)).append(",").append(std::to_string(count)).append("\n");
  }
}

}  // namespace mcsim
