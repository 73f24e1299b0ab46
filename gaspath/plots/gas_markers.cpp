/*
 * Chooses a round length for a scale marker and draws it as two equal arms from a corner at column
 * 20. Scales are in pixels per angstrom, so a table entry times the scale is a length in pixels.
 * Selection and drawing share BarLength, which keeps the drawn bar within the tested limit.
 */
#include "gaspath/plots/gas_markers.h"

#include <cmath>

#include "shell/platform/surface.h"

namespace vapormc {
namespace {

constexpr double kMm = 1e7;  // angstrom

// Entries must run from longest to shortest, because the first one that fits is taken.
constexpr ScaleLength kGasLengths[] = {
    {100 * kMm, "100 mm"},   {50 * kMm, "50 mm"},     {20 * kMm, "20 mm"},   {10 * kMm, "10 mm"},
    {5 * kMm, "5 mm"},       {2 * kMm, "2 mm"},       {1 * kMm, "1 mm"},     {0.5 * kMm, "0.5 mm"},
    {0.2 * kMm, "0.2 mm"},   {0.1 * kMm, "0.1 mm"},   {0.05 * kMm, "0.05 mm"}, {0.02 * kMm, "0.02 mm"},
    {0.01 * kMm, "0.01 mm"},
};

constexpr ScaleLength kSpecimenLengths[] = {
    {100000000, "10 mm"},      {50000000, "5 mm"},        {20000000, "2 mm"},        {10000000, "1 mm"},
    {5000000, "500 microns"},  {2000000, "200 microns"},  {1000000, "100 microns"},  {500000, "50 microns"},
    {200000, "20 microns"},    {100000, "10 microns"},    {50000, "5 microns"},      {20000, "2 microns"},
    {10000, "1 micron"},       {5000, "0.5 microns"},     {2000, "0.2 microns"},     {1000, "0.1 microns"},
    {500, "0.05 microns"},     {200, "0.02 microns"},     {100, "0.01 microns"},     {50, "0.005 microns"},
    {20, "0.002 microns"},     {10, "0.001 microns"},
};

int BarLength(const ScaleLength& length, double scale) {
  // This is the bar's end column, not its length: the 20 is the left margin where the bar starts.
  return static_cast<int>(std::floor(length.length_angstrom * scale + 20));
}

}  // namespace

std::span<const ScaleLength> GasMarkerTable() { return kGasLengths; }
std::span<const ScaleLength> SpecimenMarkerTable() { return kSpecimenLengths; }

// At 3.01e-7 pixels per angstrom and limit 100, 50 mm ends at 170 and is passed over, while 20 mm
// ends at 80 and is chosen. The pointer refers to the table's own storage.
const ScaleLength* ChooseScaleLength(std::span<const ScaleLength> table, double scale, double limit) {
  for (const ScaleLength& length : table)
    if (BarLength(length, scale) <= limit) return &length;
  return nullptr;
}

void DrawGasMarker(platform::Surface& s, double scale_gas, int y_specimen) {
  const ScaleLength* length = ChooseScaleLength(kGasLengths, scale_gas, s.Width() / 10.0);
  if (length == nullptr) return;
  const int bar = BarLength(*length, scale_gas);
  const int y = y_specimen - 10;
  s.Line({20, y}, {bar, y}, platform::kBlack);
  // The upward arm spans bar - 20 rows, as many as the horizontal arm has columns.
  s.Line({20, y}, {20, y_specimen - bar + 10}, platform::kBlack);
  s.TextOut({30, y_specimen - 32}, length->label, platform::kBlack);
}

void DrawSpecimenMarker(platform::Surface& s, double scale_b, int y_specimen) {
  const ScaleLength* length = ChooseScaleLength(kSpecimenLengths, scale_b, s.Width() / 10.0);
  if (length == nullptr) return;
  const int bar = BarLength(*length, scale_b);
  const int y = y_specimen + 13;
  s.Line({20, y}, {bar, y}, platform::kBlack);
  // From 13 to bar - 7 below the surface row is again bar - 20 rows.
  s.Line({20, y}, {20, y_specimen - 7 + bar}, platform::kBlack);
  s.TextOut({30, y_specimen + 32}, length->label, platform::kBlack);
}

}  // namespace vapormc
