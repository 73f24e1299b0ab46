/*
 * Turns --sweep texts into lists of decimal values and maps a point number to one value per axis.
 * Numbers are held as integers scaled by a power of ten, so stepping is exact and no floating
 * point is involved. ParseSweepGrid handles the axes in order, giving each the room the earlier
 * ones leave under kMaxSweepPoints, and stops at the first refusal. PointCount and PointValues
 * then treat the accepted axes as the digits of a mixed-radix number.
 */
#include "batch/sweep_grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace mcsim {
namespace {

constexpr char kUsage[] = "--sweep takes NAME=START:STOP:STEP with decimal numbers, such as eo=5:30:5";

// Digits either side of the point that keep every scaled value well inside 64 bits.
constexpr std::size_t kMaxWholeDigits = 9;
constexpr std::size_t kMaxDecimals = 6;

// A plain decimal ([-]digits[.digits]) as its digits and the count of them
// after the point.
struct Decimal {
  // Carries the sign as well: "-7.50" is held as -750 with 2 decimals.
  std::int64_t digits = 0;
  std::size_t decimals = 0;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto all_digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A fraction is optional, but a point must have digits on both sides, so "5." and ".5" are
  // refused, as are "+5" and "1e3". The empty fraction needs its own test because all_of is true
  // for an empty range.
  if (whole.empty() || whole.size() > kMaxWholeDigits || fraction.size() > kMaxDecimals || !all_digits(whole) ||
      !all_digits(fraction) || (point != std::string_view::npos && fraction.empty()))
    return std::nullopt;
  Decimal d{0, fraction.size()};
  for (char c : whole) d.digits = d.digits * 10 + (c - '0');
  for (char c : fraction) d.digits = d.digits * 10 + (c - '0');
  if (negative) d.digits = -d.digits;
  return d;
}

// `decimals` must be no less than the number's own count, as the loop can only add zeros: 5 with 2
// decimals becomes 500.
std::int64_t Scaled(const Decimal& d, std::size_t decimals) {
  std::int64_t v = d.digits;
  for (std::size_t i = d.decimals; i < decimals; ++i) v *= 10;
  return v;
}

// `v` / 10^decimals in its shortest plain form: "7.5", "15", "-0.25".
std::string DecimalText(std::int64_t v, std::size_t decimals) {
  const bool negative = v < 0;
  std::string digits = std::to_string(negative ? -v : v);
  // Pads so that a digit remains before the point: -25 with 2 decimals goes from "25" to "025" and
  // ends as "-0.25".
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += '.' + fraction;
  return negative ? '-' + text : text;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The parts are views into `text`. Empty parts are kept, so "5::5" has three, and ReadDecimal then
// refuses the middle one.
std::vector<std::string_view> SplitColons(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t colon = text.find(':');
    parts.push_back(text.substr(0, colon));
    if (colon == std::string_view::npos) return parts;
    text.remove_prefix(colon + 1);
  }
}

// The axis of one --sweep value with at most `room` values, or the message
// refusing it.
std::optional<std::string> ParseAxis(std::string_view axis_text, const std::vector<std::string>& names, std::size_t room,
                                     SweepAxis& axis) {
  const std::string refused = "bad --sweep value \"" + std::string(axis_text) + "\"\n" + kUsage;
  const std::size_t equals = axis_text.find('=');
  if (equals == std::string_view::npos) return refused;
  axis.name = std::string(axis_text.substr(0, equals));
  if (std::find(names.begin(), names.end(), axis.name) == names.end())
    return "unknown --sweep name \"" + axis.name + "\" (names: " + NameList(names) + ")";
  const std::vector<std::string_view> texts = SplitColons(axis_text.substr(equals + 1));
  if (texts.size() != 3) return refused;
  Decimal parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Decimal> part = ReadDecimal(texts[i]);
    if (!part) return refused;
    parts[i] = *part;
  }
  // The finest of the three sets a common scale: 0:1:0.25 becomes 0, 100 and 25, which gives five
  // values.
  const std::size_t decimals = std::max({parts[0].decimals, parts[1].decimals, parts[2].decimals});
  const std::int64_t start = Scaled(parts[0], decimals), stop = Scaled(parts[1], decimals),
                     step = Scaled(parts[2], decimals);
  const std::string head = "--sweep " + std::string(axis_text) + ": ";
  // Has to come before the division below.
  if (step == 0) return head + "STEP must not be 0";
  if (stop != start && (stop > start) != (step > 0))
    return head + "STEP must be " + (step > 0 ? "negative" : "positive") + " to go from START to STOP";
  // The signs agree by now, so the quotient is not negative. Its truncation keeps the values from
  // passing STOP: 5:30:10 gives 25 / 10 + 1 = 3 values, 5, 15 and 25. Equal START and STOP give
  // one.
  const std::uint64_t count = static_cast<std::uint64_t>((stop - start) / step) + 1;
  // Tested before any value is built, so a tiny step cannot fill memory first.
  if (count > room) return "--sweep gives more than " + std::to_string(kMaxSweepPoints) + " points";
  for (std::uint64_t i = 0; i < count; ++i)
    axis.values.push_back(DecimalText(start + static_cast<std::int64_t>(i) * step, decimals));
  return std::nullopt;
}

}  // namespace

SweepGridParse ParseSweepGrid(const std::vector<std::string>& axis_texts, const std::vector<std::string>& names) {
  SweepGridParse grid;
  // Stays between 1 and the limit, since an accepted axis has at least one value and fits its
  // room. After an axis of 30 values the next may have 10000 / 30 = 333.
  std::size_t points = 1;
  for (const std::string& axis_text : axis_texts) {
    SweepAxis axis;
    if (std::optional<std::string> refused = ParseAxis(axis_text, names, kMaxSweepPoints / points, axis)) {
      // Axes accepted earlier stay in the result, so a caller must look at `error` before using
      // them.
      grid.error = *refused;
      return grid;
    }
    const bool repeated = std::any_of(grid.axes.begin(), grid.axes.end(),
                                      [&axis](const SweepAxis& a) { return a.name == axis.name; });
    if (repeated) {
      grid.error = "--sweep names " + axis.name + " twice";
      return grid;
    }
    points *= axis.values.size();
    grid.axes.push_back(std::move(axis));
  }
  return grid;
}

std::size_t PointCount(const std::vector<SweepAxis>& axes) {
  // Starting from 1 makes a grid without axes a single point.
  std::size_t count = 1;
  for (const SweepAxis& axis : axes) count *= axis.values.size();
  return count;
}

// With axes of 3 and 4 values, point 6 takes index 6 % 4 = 2 on the last axis and 6 / 4 = 1 on the
// first. The views refer to strings inside `axes`, which must outlive them.
std::vector<std::string_view> PointValues(const std::vector<SweepAxis>& axes, std::size_t point) {
  std::vector<std::string_view> values(axes.size());
  for (std::size_t a = axes.size(); a-- > 0;) {
    values[a] = axes[a].values[point % axes[a].values.size()];
    point /= axes[a].values.size();
  }
  return values;
}

}  // namespace mcsim
