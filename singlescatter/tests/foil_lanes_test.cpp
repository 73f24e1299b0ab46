// The batch path against the counter generator's trajectories run one at a
// time: the same tallies and attempts, bit for bit, on any lane width and
// thread count, the narrow plot's questions included; and its coefficients
// against the table generator's.
#include "singlescatter/engine/foil_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "singlescatter/engine/foil_simulation.h"
#include "singlescatter/tests/foil_test_runs.h"

namespace foilmc {
namespace {

using simcore::testing::kAluminium;
using simcore::testing::kCarbon;
using simcore::testing::kGold;
using testing::Specimen;

// Answers every restart question with `restart`; never interrupts.
struct QuietObserver {
  std::uint16_t seed = 321;
  bool restart = false;
  int questions = 0;

  std::uint16_t AttemptSeed() { return seed; }
  void AttemptStarted(const FoilRun&) {}
  void DrawSegment(const Segment&) {}
  bool PollEscape() { return false; }
  bool AskRestart() {
    ++questions;
    return restart;
  }
  void TrajectoryFinished(const FoilRun&) {}
};

struct Outcome {
  SimulationResult result;
  FoilRun run;
  int questions = 0;
};

Outcome RunWith(const Specimen& specimen, std::int32_t n, int width, bool restart, simcore::Generator generator,
                std::uint16_t seed = 321) {
  FoilParameterStore params = testing::StoreOf(specimen);
  params.n = n;
  RunMemory memory;
  Outcome o;
  QuietObserver observer{seed, restart};
  o.result = RunFoilSimulation(params, memory, width, 480, o.run, observer, generator);
  o.questions = observer.questions;
  return o;
}

void ExpectSame(const Outcome& a, const Outcome& b, const std::string& what) {
  EXPECT_EQ(a.result.attempts, b.result.attempts) << what;
  EXPECT_EQ(a.run.region_depth, b.run.region_depth) << what;
  EXPECT_EQ(a.questions, b.questions) << what;
  const FoilTally& x = a.run.tally;
  const FoilTally& y = b.run.tally;
  EXPECT_EQ(x.done, y.done) << what;
  EXPECT_EQ(x.bse, y.bse) << what;
  EXPECT_EQ(x.pos_bins, y.pos_bins) << what;
  EXPECT_EQ(x.neg_bins, y.neg_bins) << what;
  EXPECT_EQ(x.energy_bins, y.energy_bins) << what;
  EXPECT_EQ(x.transmitted_bins, y.transmitted_bins) << what;
}

struct LaneCase {
  std::string name;
  Specimen specimen;
  std::int32_t n;
  int width;
  bool restart;
};

TEST(FoilLanes, EveryLaneWidthAndThreadCountGivesTheScalarCounterTallies) {
  const LaneCase cases[] = {
      {"bulk Au 20 kV", {.eo = "20", .element = kGold, .bulk = true}, 2000, 640, false},
      {"bulk C 10 kV", {.element = kCarbon, .bulk = true}, 2000, 640, false},
      {"default foil", {}, 2500, 640, false},
      {"tilted foil", {.eo = "20", .element = kGold, .thickness = "800", .tilt = "45"}, 2000, 640, false},
      // Most first flights cross the foil; the last block is not a whole number of vectors.
      {"very thin foil", {.thickness = "20"}, 2003, 640, false},
      // Trajectories leave a narrow plot: Yes restarts deeper, No runs on unchecked.
      {"narrow bulk, restart", {.bulk = true}, 1500, 100, true},
      {"narrow foil, draw on", {.thickness = "3000"}, 1500, 80, false},
  };
  for (const LaneCase& c : cases) {
    const Outcome scalar = RunWith(c.specimen, c.n, c.width, c.restart, {.counter = true, .threads = 1});
    EXPECT_EQ(scalar.run.tally.done, c.n) << c.name;
    if (c.width < 640) {
      EXPECT_GT(scalar.questions, 0) << c.name;
      EXPECT_EQ(scalar.result.attempts > 1, c.restart) << c.name;
    }
    // Each lane width (0: the CPU's full vectors), on one thread or three.
    for (const auto& [lanes, threads] : {std::pair{1, 1}, {2, 3}, {4, 1}, {0, 3}}) {
      const Outcome batch = RunWith(c.specimen, c.n, c.width, c.restart,
                                    {.counter = true, .threads = threads, .batch = true, .lanes = lanes});
      ExpectSame(scalar, batch,
                 c.name + ", " + std::to_string(lanes) + " lanes, " + std::to_string(threads) + " threads");
    }
  }
}

// A fraction k of n with its binomial standard error.
struct Fraction {
  double value, error;
};

Fraction FractionOf(std::int64_t k, std::int64_t n) {
  const double p = static_cast<double>(k) / static_cast<double>(n);
  return {p, std::sqrt(p * (1 - p) / static_cast<double>(n))};
}

void ExpectAgree(Fraction table, Fraction batch, const std::string& what) {
  const double combined = std::hypot(table.error, batch.error);
  EXPECT_LE(std::abs(table.value - batch.value), 3 * combined)
      << what << ": table " << table.value << " batch " << batch.value << " error " << combined;
}

std::int64_t Transmitted(const FoilTally& t) {
  return std::accumulate(t.transmitted_bins.begin(), t.transmitted_bins.end(), std::int64_t{0});
}

// The backscatter coefficient, and a foil's fraction transmitted within the
// binned radius, within three combined standard errors of the table's (the
// seeds are fixed, so the check is deterministic).
TEST(FoilLanes, CoefficientsAgreeWithTheTable) {
  const std::pair<const char*, Specimen> specimens[] = {
      {"bulk C 10 kV", {.element = kCarbon, .bulk = true}},
      {"bulk Au 20 kV", {.eo = "20", .element = kGold, .bulk = true}},
      {"Al foil 500 A 10 kV", {}},
      {"Al foil 2000 A 20 kV", {.eo = "20", .element = kAluminium, .thickness = "2000"}},
      {"Au foil 300 A 30 kV, tilted", {.eo = "30", .element = kGold, .thickness = "300", .tilt = "30"}},
  };
  constexpr std::int32_t kTable = 10000, kBatch = 20000;
  for (const auto& [name, specimen] : specimens) {
    const Outcome t = RunWith(specimen, kTable, 640, false, {}, 41);
    const Outcome b = RunWith(specimen, kBatch, 640, false, {.counter = true, .threads = 4, .batch = true}, 42);
    ASSERT_EQ(b.run.tally.done, kBatch) << name;
    ExpectAgree(FractionOf(t.run.tally.bse, kTable), FractionOf(b.run.tally.bse, kBatch), std::string(name) + " bse");
    if (!specimen.bulk)
      ExpectAgree(FractionOf(Transmitted(t.run.tally), kTable), FractionOf(Transmitted(b.run.tally), kBatch),
                  std::string(name) + " transmitted");
  }
}

}  // namespace
}  // namespace foilmc
