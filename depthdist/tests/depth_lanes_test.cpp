// The depth engine's batch path against the counter generator's trajectories
// run one at a time, bit for bit on every lane width and thread count, and
// its distributions and backscatter against the table's within their errors.
#include "depthdist/engine/depth_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "depthdist/engine/depth_simulation.h"
#include "depthdist/tests/test_elements.h"

namespace depthmc {
namespace {

using testing::Element;
using testing::InputFor;

struct QuietObserver {
  bool PollEscape() { return false; }
  void DataRead() {}
  void Geometry(const DepthGeometry&) {}
  void LineStart(XrayLine, std::int64_t) {}
  void PhotonDot(XrayLine, double, double) {}
  void TrajectoryDone(std::int64_t, std::int64_t) {}
  void LineEnd(XrayLine, const DepthBins&) {}
  void Interrupted() {}
  void RunEnd(const DepthRun&) {}
};

struct Case {
  int z;
  double e0;
  double tilt;
  int n;
};

DepthRun RunCounter(const Case& c, const simcore::Generator& generator) {
  const testing::TestSpecimen s = Element(c.z);
  DepthRun run;
  QuietObserver observer;
  EXPECT_EQ(RunDepthSimulation(InputFor(s, c.e0, c.n, c.tilt), s.data, 640, 480, 77, run, observer, generator),
            DepthRunStatus::kCompleted);
  return run;
}

// Silicon's K and L lines, copper's K and L lines tilted, gold's L and M
// lines (half its trajectories leave the surface): counts that end blocks
// and batches part full.
TEST(DepthLanes, BatchGivesTheOneAtATimeBytesOnAnyLanesAndThreads) {
  const Case cases[] = {{14, 10, 0, 130}, {29, 20, 45, 111}, {79, 25, 0, 257}};
  for (const Case& c : cases) {
    const DepthRun scalar = RunCounter(c, {.counter = true, .threads = 1});
    for (const int lanes : {1, 2, 4, 0}) {
      for (const int threads : {1, 3}) {
        const DepthRun batch =
            RunCounter(c, {.counter = true, .threads = threads, .batch = true, .lanes = lanes});
        const std::string what = "Z " + std::to_string(c.z) + " lanes " + std::to_string(lanes) + " threads " +
                                 std::to_string(threads);
        EXPECT_EQ(batch.backscattered, scalar.backscattered) << what;
        EXPECT_EQ(batch.done, scalar.done) << what;
        for (int l = 0; l < kLineCount; ++l) EXPECT_EQ(batch.lines[l].stored, scalar.lines[l].stored) << what;
      }
    }
  }
}

// The lanes' rounding of z / s to a bin against DepthBinOfRatio's, the
// ratios more than a vector's lanes so that a part-filled vector comes too:
// negative, zero, the doubles either side of each half, huge, NaN and the
// infinities.
TEST(DepthLanes, BinRoundingIsDepthBinsOnEveryValue) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double ratio;
    int bin;
  } cases[] = {{-1e300, 0},
               {-kInf, 0},
               {-2.5, 0},
               {-0.5, 0},
               {-0.0, 0},
               {0.0, 0},
               {5e-324, 0},
               {std::nextafter(0.5, 0.0), 0},
               {0.5, 1},
               {1.0, 1},
               {std::nextafter(1.5, 0.0), 1},
               {1.5, 2},
               {2.5, 3},
               {std::nextafter(49.5, 0.0), 49},
               {49.5, 50},
               {50.0, 50},
               {50.5, 50},
               {4503599627370495.5, 50},
               {1e300, 50},
               {kInf, 50},
               {std::numeric_limits<double>::quiet_NaN(), 0},
               {-std::numeric_limits<double>::quiet_NaN(), 0}};
  std::vector<double> ratios;
  for (const auto& c : cases) ratios.push_back(c.ratio);
  std::vector<std::int32_t> bins(ratios.size(), -1);
  DepthLaneBins(ratios.data(), bins.data(), ratios.size());
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    EXPECT_EQ(DepthBinOfRatio(ratios[i]), cases[i].bin) << ratios[i];
    EXPECT_EQ(bins[i], cases[i].bin) << ratios[i];
  }
}

// A mean with its standard error.
struct Estimate {
  double value, error;
};

// The line's generated intensity per trajectory and the backscatter fraction
// of `count` trajectories run in blocks of 500 by run_block(run, first, end):
// the intensity's error from the spread of the blocks' means.
template <class RunBlock>
std::pair<Estimate, Estimate> Measure(DepthRun run, std::int64_t count, RunBlock run_block) {
  constexpr std::int64_t kBlock = 500;
  std::vector<double> means;
  std::int64_t backscattered = 0;
  for (std::int64_t first = 0; first < count; first += kBlock) {
    run.bins = {};
    run.backscattered = 0;
    run_block(run, first, first + kBlock);
    double sum = 0;
    for (const double b : run.bins) sum += b;
    means.push_back(sum / kBlock);
    backscattered += run.backscattered;
  }
  double mean = 0, spread = 0;
  for (const double m : means) mean += m / static_cast<double>(means.size());
  for (const double m : means) spread += (m - mean) * (m - mean);
  const double blocks = static_cast<double>(means.size());
  const double p = static_cast<double>(backscattered) / static_cast<double>(count);
  return {{mean, std::sqrt(spread / (blocks - 1) / blocks)}, {p, std::sqrt(p * (1 - p) / static_cast<double>(count))}};
}

void ExpectAgree(Estimate a, Estimate b, const std::string& what) {
  EXPECT_LE(std::abs(a.value - b.value), 3 * std::hypot(a.error, b.error))
      << what << ": table " << a.value << " batch " << b.value;
}

// Carbon, copper and gold at 10 and 30 kV on their K or L lines: 20000
// trajectories of the table and of the batch path.
TEST(DepthLanes, IntensityAndBackscatterAgreeWithTheTable) {
  struct Line {
    int z;
    double e0;
    XrayLine line;
  };
  const Line lines[] = {{6, 10, XrayLine::kK},  {6, 30, XrayLine::kK},  {29, 10, XrayLine::kK},
                        {29, 30, XrayLine::kK}, {79, 10, XrayLine::kM}, {79, 30, XrayLine::kL}};
  const simcore::BlockControl go_on{[](void*) { return true; }, nullptr};
  for (const Line& c : lines) {
    const testing::TestSpecimen s = Element(c.z);
    const LineRecords records = PlanLines(c.z, c.e0, s.data);
    const double edge = records[static_cast<int>(c.line)].ec;
    ASSERT_NE(edge, EDGE_NOT_EXCITED);
    DepthRun run;
    PrepareDepthRun(run, InputFor(s, c.e0, 1), records, 91, 640, 480);
    StartLine(run, edge);
    struct NoDots {
      void PhotonDot(XrayLine, double, double) {}
    } sink;
    const auto table = Measure(run, 20000, [&](DepthRun& r, std::int64_t first, std::int64_t end) {
      for (std::int64_t i = first; i < end; ++i) RunDepthTrajectory(r, c.line, sink);
    });
    const auto batch = Measure(run, 20000, [&](DepthRun& r, std::int64_t first, std::int64_t end) {
      RunDepthLaneBlock(r, c.line, 92, first, end, 0, go_on);
    });
    const std::string what = "Z " + std::to_string(c.z) + " " + std::to_string(c.e0) + " kV " +
                             std::string(LineName(c.line));
    ExpectAgree(table.first, batch.first, what + " intensity");
    ExpectAgree(table.second, batch.second, what + " backscatter");
  }
}

}  // namespace
}  // namespace depthmc
