// N(BSE) and E(BSE) of the simulators whose backscattered electrons are
// tallied at the specimen surface (LAYERMC, FOILMC): their header at (5, 30),
// their titles and places, the micron marker of N(BSE) on the run's scales
// and the coefficient line.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {
class Surface;
}

namespace shell {

struct SurfaceBseResult {
  std::string header;  // the run's header line
  std::span<const std::int64_t> pos_bins;
  std::span<const std::int64_t> neg_bins;
  std::span<const std::int64_t> energy_bins;
  double scale_x = 0;  // of the run's plot, pixels per angstrom
  double scale_y = 0;
  long bse = 0;  // backscattered out of tn
  long tn = 0;
};

// Each draws on a white `surface` (a client area).
void DrawSurfaceBseSpatial(platform::Surface& surface, const SurfaceBseResult& result);
void DrawSurfaceBseEnergy(platform::Surface& surface, const SurfaceBseResult& result);

}  // namespace shell
